#!/usr/bin/env bash
# Runs a GoogleTest program under Wine and tries again when Wine never got it
# started:
#
#   scripts/wine-start-retry.sh COMMAND...
#
# Now and then Wine's desktop fails to start the program at all (no output,
# at once); that says nothing about the tests, so the command runs again, up
# to three times in all. A program that started is never run again: its
# results, failures included, are the ones reported.
set -uo pipefail

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
status=0
for attempt in 1 2 3; do
  # Passed on as it comes, so that a program stopped at its time limit still
  # leaves what it printed.
  "$@" 2>&1 | tee "$output"
  status=${PIPESTATUS[0]}
  # GoogleTest's main prints this line before anything else.
  if grep -q '^Running main() from' "$output"; then break; fi
  if [[ $attempt -lt 3 ]]; then
    echo "wine-start-retry: the program did not start (attempt $attempt, status $status); trying again" >&2
    sleep 2
  fi
done
exit "$status"
