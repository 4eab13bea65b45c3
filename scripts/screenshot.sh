#!/usr/bin/env bash
# screenshot.sh <Program> <out.png> [seconds] [--desktop] [--key KEY]... [-- program arguments...]
#
# Starts QuillonManager, Vesrin or Huevane under Wine on an Xvfb of its own,
# in a fresh prefix, waits (5 s by default), writes a PNG of the whole screen
# and ends Wine. --desktop runs the program inside a Wine virtual desktop with
# its task bar, where the notification area shows. Each --key (an xdotool key
# name such as Return or alt+f) is typed after the wait, a second apart, before
# the picture is taken: to answer a message box, say.
set -euo pipefail

usage() {
  echo "usage: $0 <QuillonManager|Vesrin|Huevane> <out.png> [seconds] [--desktop] [--key KEY]..." \
    "[-- arguments...]" >&2
  exit 2
}

(($# >= 2)) || usage
program="${1%.exe}"
out="$2"
shift 2
seconds=5
desktop=false
keys=()
program_args=()
while (($#)); do
  case "$1" in
    --desktop) desktop=true ;;
    --key) (($# >= 2)) || usage; keys+=("$2"); shift ;;
    --) shift; program_args=("$@"); break ;;
    *[!0-9.]* | "") usage ;;
    *) seconds="$1" ;;
  esac
  shift
done
case "$program" in
  QuillonManager | Vesrin | Huevane) ;;
  *) usage ;;
esac
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh" </dev/null >/dev/null
# shellcheck source=SCRIPTDIR/wine-env.sh
source "$root/scripts/wine-env.sh"

[[ -f "$root/build/win64/build.ninja" ]] || cmake --preset win64
cmake --build --preset win64 --parallel 2 --target quillon_program_folder

shot_prefix="$(mktemp -d "$root/build/wineprefix-shot.XXXXXX")"
finish() {
  quillon_cleanup
  rm -rf "$shot_prefix"
}
trap finish EXIT
trap 'exit 130' INT TERM
quillon_prefix_fresh "$shot_prefix" >/dev/null
unset DISPLAY
quillon_display_ensure >/dev/null
quillon_wine_start

bin="$root/build/win64/bin"
exe="$(winepath -w "$bin/$program.exe")"
cd "$bin"
if $desktop; then
  wine explorer /desktop=Quillon,1280x900 "$exe" "${program_args[@]}" >/dev/null 2>&1 </dev/null &
else
  wine "$exe" "${program_args[@]}" >/dev/null 2>&1 </dev/null &
fi
sleep "$seconds"
for key in "${keys[@]}"; do
  xdotool key "$key"
  sleep 1
done
import -window root "$out"
echo "screenshot: $out"
