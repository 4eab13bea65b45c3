#!/usr/bin/env bash
# Counts the GoogleTest results in ctest's full log:
#
#   scripts/gtest-results.sh LOG
#
# Each test is counted once, from the line that ends it ("[       OK ]
# Suite.Name (3 ms)", FAILED or SKIPPED). A test that started and never ended
# (its program crashed or hit the time limit) failed. An entry that ctest
# counted as failed, or whose program never printed GoogleTest's closing
# "[==========] ... ran." (a program that never started, or one that crashed
# between tests), counts as one failure unless a test of it already did.
# Prints the failed tests and entries, one a line, then
# "<passed> <failed> <skipped>"; exits 1 when it counted a failure.
set -euo pipefail

results="$(tr -d '\r' <"$1" | awk '
  function finish() {
    if (entry == "") return
    if (running != "") { ++failed; print "  did not finish: " running " (" entry ")" }
    if (!(entryPassed && finished) && failed == failedBefore) { ++failed; print "  failed: " entry }
    entry = ""
  }
  /^[0-9]+\/[0-9]+ Testing: / {
    finish()
    entry = $3; running = ""; entryPassed = 0; finished = 0; failedBefore = failed; inOutput = 0
    next
  }
  /^Output:$/ { inOutput = 1; next }
  /^<end of output>$/ { inOutput = 0; next }
  !inOutput && /^Test Passed\.$/ { entryPassed = 1; next }
  !inOutput { next }
  /^\[ RUN      \] / { running = substr($0, 14); next }
  /^\[==========\] .* ran\./ { finished = 1; next }
  !/ \([0-9]+ ms\)$/ { next }
  /^\[       OK \] / { ++passed; running = ""; next }
  /^\[  SKIPPED \] / { ++skipped; running = ""; next }
  /^\[  FAILED  \] / { ++failed; running = ""; print "  failed: " substr($0, 14); next }
  END { finish(); print passed + 0, failed + 0, skipped + 0 }')"
echo "$results"
read -r _ failed _ <<<"${results##*$'\n'}"
((failed == 0))
