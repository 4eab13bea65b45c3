#!/usr/bin/env bash
# Installs what building and testing the programs needs on Debian 12, as root
# and without questions. When every package is already there, apt is not
# touched at all, so a second run costs a fraction of a second.
set -euo pipefail

packages=(
  cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix         # x86_64-w64-mingw32-g++-posix, std::thread included
  wine wine64 fonts-wine             # fonts-wine carries marlett.ttf for the title bars
  xvfb x11-utils xdotool imagemagick # a display, its probe, input and screenshots
  clang libclang-rt-dev              # libFuzzer targets (the runtime is only recommended)
  osslsigncode openssl               # a test signature for the publisher check's Wine test
  python3                            # the clang check reads the builds' compile commands
)

missing=()
for package in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" != ii* ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
  exit 0
fi

if ((EUID != 0)); then
  echo "setup: missing packages: ${missing[*]}; run scripts/setup.sh as root" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}" </dev/null
