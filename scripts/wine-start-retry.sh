#!/usr/bin/env bash
# Runs a GoogleTest program under Wine's virtual desktop, tries again when
# Wine never got it started, and exits with the program's own status:
#
#   scripts/wine-start-retry.sh COMMAND...
#
# `explorer /desktop=...` exits with the desktop's status whatever the program
# did, so the program writes its status to the file QUILLON_TEST_STATUS_FILE
# names; a program that ended without writing one (a crash) failed.
#
# Now and then Wine's desktop fails to start the program at all (no output,
# at once); that says nothing about the tests, so the command runs again, up
# to three times in all. A program that started is never run again: its
# results, failures included, are the ones reported.
set -uo pipefail

output="$(mktemp)"
status_file="$(mktemp)"
trap 'rm -f "$output" "$status_file"' EXIT
# Wine takes the Linux root as drive Z:, with forward slashes as they are.
export QUILLON_TEST_STATUS_FILE="Z:$status_file"
for attempt in 1 2 3; do
  : >"$status_file"
  # Passed on as it comes, so that a program stopped at its time limit still
  # leaves what it printed.
  "$@" 2>&1 | tee "$output"
  wrapper_status=${PIPESTATUS[0]}
  # The tests' main prints this line before anything else.
  if grep -q '^Running main() from' "$output"; then break; fi
  if [[ $attempt -lt 3 ]]; then
    echo "wine-start-retry: the program did not start (attempt $attempt, status $wrapper_status); trying again" >&2
    sleep 2
  fi
done
status="$(tr -dc '0-9' <"$status_file")"
if [[ -z "$status" ]]; then
  echo "wine-start-retry: the program ended without giving its status (it crashed or never started)" >&2
  exit 1
fi
exit "$status"
