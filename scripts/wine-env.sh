# shellcheck shell=bash
# Sourced by the scripts that run our programs under Wine: a quiet 64-bit
# Wine, prefixes of the project's own and a display to draw on.
#
#   quillon_prefix_ensure        make $WINEPREFIX ready once; it keeps its state
#   quillon_prefix_fresh <dir>   point WINEPREFIX at a clean copy of a new Windows
#   quillon_display_ensure       use $DISPLAY when it answers, else start an Xvfb
#   quillon_wine_start           keep Wine and its helper processes running
#   quillon_cleanup              end our wineserver and the Xvfb we started
#
# QUILLON_WINEPREFIX chooses another prefix for the programs; the default is
# build/wineprefix. A pristine booted prefix, build/wineprefix-template, is
# made once and copied, which takes seconds instead of a boot's fifteen or more.
# Every prefix records the Wine version and the set-up it was made with; when
# either changes, the template and the prefixes copied from it are made again,
# and somebody else's prefix is set up again where it is.

QUILLON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUILLON_WINE_TEMPLATE="$QUILLON_ROOT/build/wineprefix-template"

export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko install dialogs, no sound-driver noise.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=d"
export WINEPREFIX="${QUILLON_WINEPREFIX:-$QUILLON_ROOT/build/wineprefix}"

QUILLON_XVFB_PID=""

# What a ready prefix was made with: the Wine version and the set-up steps
# (quillon_prefix_init and the settings Wine boots with). A prefix whose
# .quillon-ready records anything else is stale.
quillon_prefix_stamp() {
  local steps
  steps="$(declare -f quillon_prefix_init; declare -p WINEARCH WINEDLLOVERRIDES)"
  printf 'wine %s\nsetup %s\n' "$(wine --version 2>/dev/null)" "$(sha256sum <<<"$steps" | cut -d' ' -f1)"
}

quillon_prefix_is_ready() {
  [[ -f "$1/.quillon-ready" ]] && [[ "$(<"$1/.quillon-ready")" == "$(quillon_prefix_stamp)" ]]
}

# Ours to delete and make again: the default prefix in build/, and any prefix
# copied from the template (marked .quillon-copy). Anything else is somebody's.
quillon_prefix_is_ours() {
  [[ "$1" == "$QUILLON_ROOT/build/wineprefix" ]] || [[ -f "$1/.quillon-copy" ]]
}

# Boots Windows in the prefix <dir> and sets it up as the programs and tests
# expect it: Windows 10; Marlett, without which Wine draws the caption buttons
# as letters; Wine's own window frames, since Xvfb has no window manager to
# draw them; a task bar in our virtual desktop "Quillon", for the
# notification area.
quillon_prefix_init() {
  local -x WINEPREFIX="$1"
  echo "wine: creating prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX" &&
    wineboot -i >/dev/null 2>&1 &&
    wineserver -w &&
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" &&
    wine winecfg -v win10 >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops\Quillon' /v EnableShell /t REG_DWORD /d 1 /f \
      >/dev/null 2>&1 &&
    wineserver -w &&
    quillon_prefix_stamp >"$WINEPREFIX/.quillon-ready"
}

# Copies the template (made again first when stale) to <dir>, by way of a side
# name, so an interrupted copy never looks like a prefix. Scripts started side
# by side share one template: the lock keeps a copy from reading it while
# another script makes it again.
quillon_prefix_copy() {
  mkdir -p "$(dirname "$QUILLON_WINE_TEMPLATE")" || return
  (
    flock 9
    if ! quillon_prefix_is_ready "$QUILLON_WINE_TEMPLATE"; then
      { rm -rf "$QUILLON_WINE_TEMPLATE" && quillon_prefix_init "$QUILLON_WINE_TEMPLATE"; } || exit
    fi
    rm -rf "$1.partial" &&
      cp -a "$QUILLON_WINE_TEMPLATE" "$1.partial" &&
      touch "$1.partial/.quillon-copy" &&
      mv "$1.partial" "$1"
  ) 9>"$QUILLON_WINE_TEMPLATE.lock"
}

quillon_prefix_ensure() {
  if quillon_prefix_is_ready "$WINEPREFIX"; then
    return 0
  fi
  if quillon_prefix_is_ours "$WINEPREFIX" && [[ -e "$WINEPREFIX" ]]; then
    echo "wine: $WINEPREFIX was made by another Wine or set-up; making it again"
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" && quillon_prefix_copy "$WINEPREFIX"
  elif [[ -d "$WINEPREFIX" ]] && [[ -n "$(ls -A "$WINEPREFIX")" ]]; then
    # Somebody's existing prefix: set it up where it is, never replace it.
    quillon_prefix_init "$WINEPREFIX"
  else
    rmdir "$WINEPREFIX" 2>/dev/null || true
    quillon_prefix_copy "$WINEPREFIX"
  fi
}

# For runs that must not see what an earlier run left behind (settings,
# registry values, a program still running). <dir> is ours to delete.
quillon_prefix_fresh() {
  export WINEPREFIX="$1"
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX" &&
    quillon_prefix_copy "$WINEPREFIX"
}

quillon_display_answers() {
  xdpyinfo -display "$1" >/dev/null 2>&1
}

quillon_display_ensure() {
  if [[ -n "${DISPLAY:-}" ]] && quillon_display_answers "$DISPLAY"; then
    return 0
  fi
  # Xvfb picks a free display itself and writes its number once it accepts
  # connections, so two scripts starting at once never collide.
  local number_file number tries
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  QUILLON_XVFB_PID=$!
  for ((tries = 0; tries < 100; ++tries)); do
    if [[ -s "$number_file" ]] || ! kill -0 "$QUILLON_XVFB_PID" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  number="$(tr -dc 0-9 <"$number_file")"
  rm -f "$number_file"
  if [[ -z "$number" ]]; then
    echo "wine: Xvfb did not start" >&2
    quillon_cleanup
    return 1
  fi
  export DISPLAY=":$number"
  echo "wine: started Xvfb on $DISPLAY"
}

# A persistent wineserver makes each program start in milliseconds. Its helper
# processes (services, the desktop window) start here, detached from our
# output: started by the first test instead, they would hold ctest's pipe open
# and ctest would wait for them until its timeout.
quillon_wine_start() {
  wineserver -p >/dev/null 2>&1 </dev/null &&
    wine wineboot >/dev/null 2>&1 </dev/null
}

quillon_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [[ -n "$QUILLON_XVFB_PID" ]]; then
    kill "$QUILLON_XVFB_PID" 2>/dev/null || true
    wait "$QUILLON_XVFB_PID" 2>/dev/null || true
    QUILLON_XVFB_PID=""
  fi
}
