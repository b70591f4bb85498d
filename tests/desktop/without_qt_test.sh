#!/usr/bin/env bash
# The tools build with Qt out of sight: -DKADRIS_GUI=OFF configures, and the converter and
# thumbnailer build, with find_package(Qt6) disabled.
# Usage: without_qt_test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/common.sh"
source_dir=$1

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKADRIS_GUI=OFF -DKADRIS_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE "${launcher[@]}" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "configure"; }
ninja -C "$work/build" -j2 kadris-convert kadris-thumbnailer kadris_desktop_files >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; fail "build"; }
for program in kadris-convert kadris-thumbnailer; do
  if ldd "$work/build/tools/$program" | grep -i 'libQt'; then fail "$program links Qt"; fi
done
echo "without Qt: all checks passed"
