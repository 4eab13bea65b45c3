#!/bin/sh
# Builds the libFuzzer targets with clang outside the CMake presets and runs
# each for a while. Usage: fuzz/run.sh [seconds per target, default 180]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_OUT:-$root/build/fuzz}
seconds=${1:-180}
mkdir -p "$out"

# The version only names the program in texts; any will do here.
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root \
  -DQUILLON_VERSION_MAJOR=0 -DQUILLON_VERSION_MINOR=0"
common="$root/common/utf.cpp $root/common/numbers.cpp"
i18n="$root/i18n/ini_file.cpp $root/i18n/paths.cpp $root/i18n/language_files.cpp $root/i18n/language_texts.cpp \
  $root/i18n/language_targets.cpp"
settings="$root/app/settings.cpp $root/app/settings_values.cpp $root/app/settings_password.cpp \
  $root/platform/fake/fake_settings_store.cpp $root/platform/fake/portable_crypto.cpp"

clang++ $flags -o "$out/ini_reader_fuzzer" "$here/ini_reader_fuzzer.cpp" $common $i18n
skins="$root/skins/colour_number.cpp $root/skins/skin_keys.cpp $root/skins/skin_file.cpp $root/skins/skin_folders.cpp \
  $root/skins/tiling.cpp"
clang++ $flags -o "$out/skin_reader_fuzzer" "$here/skin_reader_fuzzer.cpp" $common $i18n $skins
clang++ $flags -o "$out/settings_values_fuzzer" "$here/settings_values_fuzzer.cpp" $common $settings

for target in ini_reader_fuzzer skin_reader_fuzzer settings_values_fuzzer; do
  mkdir -p "$out/$target.corpus"
  seeds="$here/seeds/$target"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$out/$target.corpus/" 2>/dev/null || true
  "$out/$target" -max_total_time="$seconds" -max_len=4096 -len_control=0 -artifact_prefix="$out/$target-" \
    "$out/$target.corpus"
done
