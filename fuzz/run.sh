#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang++, sanitizers) with
# their seed corpora and runs each one.
#   fuzz/run.sh [SECONDS]   each target for that long (default 180)
#   fuzz/run.sh --runs N    each target for N executions (what CI runs)
# A target that fails stops its run; the input that made it fail is kept in
# fuzz/regressions/<target>/, which the native tests replay from then on.
# Ends with one line per target: its executions and coverage.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root" || exit 1

limit=(-max_total_time="${1:-180}")
if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="${2:?usage: fuzz/run.sh --runs N}")
fi

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --parallel 2 || exit 1
build="$root/build/fuzz"
IFS=';' read -r -a targets <"$build/fuzz_targets.txt"

status=0
summary=()
for target in "${targets[@]}"; do
  kept="$root/fuzz/regressions/$target"
  work="$build/work/$target"
  mkdir -p "$kept" "$work"
  log="$build/$target.log"
  # New inputs go into the working corpus; the seeds stay as generated.
  "$build/fuzz/$target" "${limit[@]}" -max_len=4096 -print_final_stats=1 -artifact_prefix="$kept/" \
    "$work" "$build/corpus/$target" >"$log" 2>&1
  result=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  coverage="$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)"
  if ((result != 0)); then
    status=1
    tail -40 "$log"
    summary+=("$target: FAILED after ${runs:-?} executions (${coverage:-no coverage}); input kept in fuzz/regressions/$target/")
  else
    summary+=("$target: ${runs:-?} executions, ${coverage:-no coverage}")
  fi
  rmdir "$kept" 2>/dev/null || true  # no folder for a target that never failed
done
printf 'fuzz: %s\n' "${summary[@]}"
exit "$status"
