#!/usr/bin/env bash
# Builds the Windows programs and starts QuillonManager under Wine, inside a
# Wine virtual desktop with its task bar so that the notification area shows.
# It draws on $DISPLAY, or on an Xvfb of its own when there is none, and ends
# when the last Wine program ends or on Ctrl+C.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh" </dev/null
# shellcheck source=SCRIPTDIR/wine-env.sh
source "$root/scripts/wine-env.sh"

cmake --preset win64
cmake --build --preset win64 --parallel 2 --target quillon_program_folder

trap quillon_cleanup EXIT
trap 'exit 130' INT TERM
quillon_prefix_ensure
quillon_display_ensure
if [[ -n "$QUILLON_XVFB_PID" ]]; then
  echo "run: no display of yours answered; watch with: DISPLAY=$DISPLAY import -window root shot.png"
fi

bin="$root/build/win64/bin"
cd "$bin"
wine explorer /desktop=Quillon,1280x900 "$(winepath -w "$bin/QuillonManager.exe")"
# Closing the main window only hides it: wait for the program itself to end.
wineserver -w
