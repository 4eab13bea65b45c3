#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the native preset and runs
# its tests, then builds the Windows preset and runs the Wine tests under Xvfb
# in a fresh prefix, then compiles every product source once more with clang
# (syntax only), then runs each fuzz target a fixed number of times. Every
# part always runs; the exit status is non-zero when any step failed or any
# test failed, as the closing line counts them.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root" || exit 1
"$root/scripts/setup.sh" </dev/null || exit 1
# shellcheck source=SCRIPTDIR/wine-env.sh
source "$root/scripts/wine-env.sh"
trap quillon_cleanup EXIT
trap 'exit 130' INT TERM

passed=0
failed=0
skipped=0
failed_steps=()

# step <name> <command>...: runs a command, reports its time, remembers a failure.
step() {
  local name="$1" started=$SECONDS
  shift
  echo "=== $name"
  if "$@"; then
    echo "=== $name: done in $((SECONDS - started)) s"
    return 0
  fi
  echo "=== $name: FAILED after $((SECONDS - started)) s"
  failed_steps+=("$name")
  return 1
}

# run_ctest <preset>: ctest prints its own summary; GoogleTest's results are
# taken from the full log that ctest keeps, and added to the totals.
run_ctest() {
  local preset="$1" status=0 log="$root/build/$1/Testing/Temporary/LastTest.log"
  rm -f "$log"
  # Whole outputs in the log, so that no result line is cut away.
  ctest --preset "$preset" --no-tests=error \
    --test-output-size-passed 10000000 --test-output-size-failed 10000000 || status=$?
  [[ -f "$log" ]] || return "$status"
  local results p f s
  results="$("$root/scripts/gtest-results.sh" "$log")"
  read -r p f s <<<"${results##*$'\n'}"
  echo "--- GoogleTest results ($preset): $p passed, $f failed, $s skipped"
  if [[ "$results" == *$'\n'* ]]; then
    echo "${results%$'\n'*}"
  fi
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + s))
  return "$status"
}

# A build goes on past a failing target (-k 0) and its tests run all the same,
# so one broken benchmark or program still leaves every test result in view.
build() {
  cmake --build --preset "$1" --parallel 2 -- -k 0
}

native() {
  step "native configure" cmake --preset native || return
  step "native build" build native
  step "native tests" run_ctest native
}

win64() {
  step "win64 configure" cmake --preset win64 || return
  step "win64 build" build win64
  step "wine prefix" quillon_prefix_fresh "$root/build/wineprefix-tests" &&
    step "display" quillon_display_ensure_private &&
    step "wine start" quillon_wine_start &&
    step "wine tests" run_ctest win64
}

# GCC lets some discarded [[nodiscard]] results through: every product source
# once more through clang, syntax only, with the Windows build's sources first.
clang_check() {
  step "clang check" "$root/scripts/clang-check.py" "$root/build/win64" "$root/build/native"
}

# Every libFuzzer target for a fixed number of executions from its seeds; a
# failing input is kept in fuzz/regressions/ for the native tests to replay.
fuzz() {
  step "fuzz" "$root/fuzz/run.sh" --runs "${QUILLON_FUZZ_RUNS:-10000}"
}

# The Wine tests draw on a display of their own, never on the user's.
quillon_display_ensure_private() {
  unset DISPLAY
  quillon_display_ensure
}

native
win64
clang_check
fuzz

# A failed build or set-up step counts as one failure when no test reported it.
if ((${#failed_steps[@]} > 0 && failed == 0)); then
  failed=${#failed_steps[@]}
fi
if ((${#failed_steps[@]} > 0)); then
  echo "failed steps: ${failed_steps[*]}"
fi
echo "tests: $passed passed, $failed failed, $skipped skipped"
((${#failed_steps[@]} == 0 && failed == 0))
