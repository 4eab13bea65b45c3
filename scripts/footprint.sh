#!/usr/bin/env bash
# What QuillonManager costs the machine, side by side with Wine's own task
# manager and with a floor program (a bare window with a list view, built with
# our compiler and flags), all three in one private prefix and display:
#
#   scripts/footprint.sh [seconds]      (default 120 s per measuring window)
#
# It starts the three programs, then counts each process's CPU time from /proc
# over one window with QuillonManager shown on its performance page and over a
# second window with QuillonManager closed to the notification area (taskmgr
# and the floor stay shown in both), and reads each one's resident memory at
# the end of each window. It prints the table and the time from the start of
# each program to its first shown window.
#
# QUILLON_FOOTPRINT_BIN measures the QuillonManager.exe of another program
# folder (for example a copy of an older build); without it the script builds
# the current one. QUILLON_FOOTPRINT_PREFIX chooses the prefix, so that two
# runs can go side by side.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-120}"
settle=10

cmake --preset win64 >/dev/null
cmake --build --preset win64 --parallel 2 --target quillon_program_folder FootprintFloor footprint_probe >/dev/null
bin="${QUILLON_FOOTPRINT_BIN:-$root/build/win64/bin}"
tools="$root/build/win64/footprint"

# shellcheck source=SCRIPTDIR/wine-env.sh
source "$root/scripts/wine-env.sh"
trap quillon_cleanup EXIT
trap 'exit 130' INT TERM
quillon_prefix_fresh "${QUILLON_FOOTPRINT_PREFIX:-$root/build/wineprefix-footprint}"
unset DISPLAY
quillon_display_ensure >/dev/null

# Every program of the prefix opens in the virtual desktop "Quillon", whose
# task bar holds the notification area.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Quillon /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Quillon /d 1280x900 /f >/dev/null 2>&1
# QuillonManager starts shown, on its performance page, with no update check.
settings='HKCU\Software\VB and VBA Program Settings\Tarvel\Quillon Manager'
wine reg add "$settings" /v StartMinimized /d 0 /f >/dev/null 2>&1
wine reg add "$settings" /v CheckForUpdates /d 0 /f >/dev/null 2>&1
wineserver -w
quillon_wine_start

# The Linux process of the Wine program whose command line names `exe`.
linux_pid() {
  local exe="$1" dir
  for dir in /proc/[0-9]*; do
    if { tr '\0' '\n' <"$dir/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      { tr '\0' ' ' <"$dir/cmdline"; } 2>/dev/null | grep -qiF "$exe"; then
      echo "${dir#/proc/}"
      return 0
    fi
  done
  return 1
}

# User plus system CPU time of a process, in clock ticks (all its threads).
cpu_ticks() {
  local fields
  read -r -a fields <"/proc/$1/stat"
  # Fields after the command name, which may hold blanks: utime is field 14.
  local rest="${fields[*]}"
  rest="${rest##*) }"
  read -r -a fields <<<"$rest"
  echo $((fields[11] + fields[12]))
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Starts a program through the probe; sets started_pid (Windows) and shown_ms.
# The answer goes through a file: the started program inherits the probe's
# output, and a pipe would stay open as long as the program runs.
start_program() {
  local answer="$WINEPREFIX/probe-answer"
  wine "$tools/footprint_probe.exe" start "$@" >"$answer" 2>/dev/null </dev/null
  read -r started_pid shown_ms < <(tr -d '\r' <"$answer")
}

declare -A pid shown cpu_shown cpu_hidden rss_shown rss_hidden
names=(floor quillon taskmgr)
start_program "$(winepath -w "$tools/FootprintFloor.exe")"
shown[floor]=$shown_ms
start_program "$(winepath -w "$bin/QuillonManager.exe")"
shown[quillon]=$shown_ms
quillon_windows_pid=$started_pid
start_program 'C:\windows\system32\taskmgr.exe'
shown[taskmgr]=$shown_ms

pid[floor]="$(linux_pid FootprintFloor.exe)"
pid[quillon]="$(linux_pid QuillonManager.exe)"
pid[taskmgr]="$(linux_pid taskmgr.exe)"

# Counts every program's CPU time over one window into the named arrays.
measure() {
  local -n cpu_out="$1" rss_out="$2"
  local name start=() ticks
  sleep "$settle"
  for name in "${names[@]}"; do start+=("$(cpu_ticks "${pid[$name]}")"); done
  sleep "$seconds"
  local i=0
  for name in "${names[@]}"; do
    ticks=$(($(cpu_ticks "${pid[$name]}") - start[i]))
    cpu_out[$name]="$(awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
      'BEGIN { printf "%.3f", t / hz / s * 100 }')"
    rss_out[$name]="$(resident_kb "${pid[$name]}")"
    i=$((i + 1))
  done
}

echo "footprint: measuring ${seconds} s with QuillonManager shown, then ${seconds} s hidden ($(uptime))" >&2
measure cpu_shown rss_shown
wine "$tools/footprint_probe.exe" close "$quillon_windows_pid" >/dev/null 2>&1 </dev/null
measure cpu_hidden rss_hidden

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

printf '\n| | QuillonManager | taskmgr | ratio | floor |\n|---|---|---|---|---|\n'
printf '| CPU, window shown (performance page) | %s %% | %s %% | %s | %s %% |\n' \
  "${cpu_shown[quillon]}" "${cpu_shown[taskmgr]}" "$(ratio "${cpu_shown[quillon]}" "${cpu_shown[taskmgr]}")" \
  "${cpu_shown[floor]}"
printf '| CPU, window hidden (tray icons only) | %s %% | %s %% | %s | %s %% |\n' \
  "${cpu_hidden[quillon]}" "${cpu_hidden[taskmgr]}" "$(ratio "${cpu_hidden[quillon]}" "${cpu_hidden[taskmgr]}")" \
  "${cpu_hidden[floor]}"
printf '| resident memory, shown | %s | %s | | %s |\n' \
  "$(mb "${rss_shown[quillon]}")" "$(mb "${rss_shown[taskmgr]}")" "$(mb "${rss_shown[floor]}")"
printf '| resident memory, hidden | %s | %s | | %s |\n' \
  "$(mb "${rss_hidden[quillon]}")" "$(mb "${rss_hidden[taskmgr]}")" "$(mb "${rss_hidden[floor]}")"
printf '| above the floor, shown | %s | %s | | |\n' \
  "$(mb $((rss_shown[quillon] - rss_shown[floor])))" "$(mb $((rss_shown[taskmgr] - rss_shown[floor])))"
printf '| start to first shown window | %s ms | %s ms | | %s ms |\n' \
  "${shown[quillon]}" "${shown[taskmgr]}" "${shown[floor]}"
printf '\nCPU in %% of one core over %s s each; the machine: %s\n' "$seconds" "$(uptime)"
