#!/usr/bin/env bash
# GNOME's own thumbnail factory (gnome-desktop, through python3-gi, as Nautilus uses it)
# makes the large preview of every sample whose extension the installed file types glob:
# 256x192, and of a tape, snapshot or disk image its first screen, pixel for pixel; a tape
# without a screen gets none. The factory runs the thumbnailer entry's command in its bubblewrap sandbox, where
# only /usr is visible, so the package is installed for it (root under CI only).
# Usage: gnome_thumbnail_test.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/debian_package.sh"
build=$1

require_system_install
# python3-gi serves Debian's own interpreter; another python3 may come first on PATH.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("GnomeDesktop", "4.0")' 2>/dev/null ||
  { echo "SKIP: python3-gi or gir1.2-gnomedesktop-4.0 is not installed"; exit 77; }
build_packages "$build"
install_package

globbed_samples
write_tape_without_screen "$work/program.tap"

# A fresh cache: the factory records failures there and would not try such a file again.
mkdir "$work/home" "$work/previews"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CACHE_HOME="$work/cache" \
  "$python" "$(dirname "$0")/gnome_thumbnail_probe.py" --save "$work/previews" "${samples[@]}" "$work/program.tap" \
  >"$work/probe.out" 2>"$work/probe.err" ||
  { cat "$work/probe.err" >&2; fail "the probe did not run"; }
cat "$work/probe.out"
[[ $(wc -l <"$work/probe.out") -eq $((${#samples[@]} + 1)) ]] || fail "not every sample answered"
while read -r path type result; do
  if [[ $path == "$work/program.tap" ]]; then
    [[ $result == failed:* ]] || fail "the tape without a screen: $result"
    continue
  fi
  [[ $type == image/x-spectrum-* ]] || fail "$(basename "$path") has the type $type"
  [[ $result == 256x192 ]] || fail "$(basename "$path"): $result"
done <"$work/probe.out"
saved=$(find "$work/cache/thumbnails/large" -name '*.png' | wc -l)
[[ $saved -eq ${#samples[@]} ]] || fail "$saved thumbnails saved in the cache"
convert_first_screens /usr/bin/kadris-convert "$work/samples" "$work/screens"
for name in "${container_samples[@]}"; do expect_first_screen "$work/previews/$name.png" "$work/screens" "$name"; done
echo "GNOME thumbnail factory: a 256x192 preview of each of ${#samples[@]} samples," \
  "the first screen of ${#container_samples[@]} tapes, snapshots and disks"
