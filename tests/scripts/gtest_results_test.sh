#!/usr/bin/env bash
# The test script's verdict: scripts/gtest-results.sh reads a small ctest log
# whose entries ctest itself called passed (as it did when the Wine desktop's
# status hid the program's): one passing entry, one with a failed test, one
# whose program crashed mid-test and one that never started. Every failure is
# counted and the status says so; a log of passing entries alone exits 0.
# Its results are printed as GoogleTest prints them, so the suite counts them.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
counter="$here/../../scripts/gtest-results.sh"
fixture="$here/fake_last_test.log"
failures=0

# check <name> <condition message> <command>...
check() {
  local name="$1" message="$2"
  shift 2
  echo "[ RUN      ] GtestResultsScript.$name"
  if "$@"; then
    echo "[       OK ] GtestResultsScript.$name (0 ms)"
  else
    echo "$message"
    echo "[  FAILED  ] GtestResultsScript.$name (0 ms)"
    failures=$((failures + 1))
  fi
}

echo "[==========] Running 3 tests from 1 test suite."

output="$("$counter" "$fixture")"
status=$?
counts_are() { [[ "${output##*$'\n'}" == "$1" ]]; }
check CountsEveryFailure "expected '3 3 1' (passed failed skipped), got: $output" counts_are "3 3 1"

names_failures() {
  [[ "$output" == *"failed: Failing.Fails"* && "$output" == *"did not finish: Crashing.Crashes"* &&
     "$output" == *"failed: quillon_wine_tests.NeverStarted"* ]]
}
check NamesEachFailure "expected the failed test, the crashed one and the entry that never started: $output" \
  names_failures

passing_only="$(mktemp)"
trap 'rm -f "$passing_only"' EXIT
awk '/^2\/4 Testing: /{exit} {print}' "$fixture" >"$passing_only"
passing_output="$("$counter" "$passing_only")"
passing_status=$?
statuses_right() { ((status != 0 && passing_status == 0)) && [[ "$passing_output" == "1 0 1" ]]; }
check StatusIsNonZeroOnlyOnFailure \
  "expected a non-zero status with failures (got $status) and 0 with none (got $passing_status: $passing_output)" \
  statuses_right

echo "[==========] 3 tests from 1 test suite ran. (0 ms total)"
((failures == 0))
