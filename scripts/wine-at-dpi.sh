#!/usr/bin/env bash
# Runs a command under a Wine of its own whose screen has another scale:
#
#   scripts/wine-at-dpi.sh DPI COMMAND...
#
# Wine reads the scale (LogPixels) when its server starts, so the command gets
# a fresh prefix, build/wineprefix-dpi<DPI>, booted with it, and the display of
# the caller. QUILLON_EXPECT_DPI tells the command which scale it must find.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dpi="$1"
shift
# shellcheck source=SCRIPTDIR/wine-env.sh
source "$root/scripts/wine-env.sh"
quillon_prefix_fresh "$root/build/wineprefix-dpi$dpi"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w
quillon_wine_start
export QUILLON_EXPECT_DPI="$dpi"
"$@"
