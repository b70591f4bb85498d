#!/usr/bin/env bash
# KDE's previews, asked for as Dolphin asks: KIO's preview job (kio-probe) with the Kadris
# plugin enabled, offscreen, with a fresh thumbnail cache; kio-extras runs the worker.
#   tree PLUGIN  the build tree's plugin: its metadata names every file type; every
#                globbed format's sample gets a 256x192 preview, a tape, snapshot or disk
#                image its first screen; a .scr that holds no picture gets none, nor does
#                a tape without a screen; without the plugin nothing does.
#   contents     kadris-dolphin holds the plugin in Qt 5's plugin folder, with its fields.
#   install      (root, CI=true) both packages installed with apt-get give the previews.
# Usage: kde_preview_test.sh KIO_PROBE KADRIS_SAMPLES BUILD_DIR PLUGIN_FOLDER MODE [PLUGIN]
set -uo pipefail
source "$(dirname "$0")/common.sh"
probe=$1
samples=$2
build=$3
folder=$4 # relative to the prefix
mode=$5
plugin_id=kadristhumbnail
lock=/tmp/kadris-debian-package.lock

if [[ $mode == install && (${CI:-} != true || $(id -u) -ne 0) ]]; then
  echo "SKIP: installing the packages runs only as root under CI (CI=true)"
  exit 77
fi

export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$samples" "$work/samples" >/dev/null || fail "kadris-samples"
# A Windows screensaver: a program named .scr, of a size no screen layout has.
{ printf 'MZ'; head -c 40958 /dev/zero; } >"$work/screensaver.scr"
write_tape_without_screen "$work/program.tap"

# The extensions our file types claim by name (the others keep established types).
mapfile -t globbed < <(grep -o 'glob pattern="\*\.[a-z0-9]*"' "$build/data/kadris.xml" | sed 's/.*\*\.//; s/"//')
((${#globbed[@]} > 0)) || fail "no globs in $build/data/kadris.xml"

# previews NAME [ENV...]: every globbed sample, and the screensaver, through the preview
# job; writes "FILE SIZE" lines to $work/NAME.
run=0
previews() {
  local name=$1
  shift
  run=$((run + 1))
  mkdir "$work/$name.previews"
  env "$@" XDG_CACHE_HOME="$work/cache-$run" "$probe" preview --save "$work/$name.previews" "$plugin_id" \
    "$work"/samples/* "$work/screensaver.scr" "$work/program.tap" \
    >"$work/$name" 2>"$work/$name.err" || { cat "$work/$name.err" >&2; fail "kio-probe ($name)"; }
}

# expect_previews NAME CONVERT: the sample of each globbed format 256x192, each tape,
# snapshot and disk its first screen as CONVERT writes it, the screensaver and the tape
# without a screen none.
expect_previews() {
  local sample count=0
  for sample in "$work"/samples/*; do
    [[ " ${globbed[*]} " == *" ${sample##*.} "* ]] || continue
    count=$((count + 1))
    grep -qxF "$sample 256x192" "$work/$1" || fail "$1: $(grep -F "$sample " "$work/$1")"
  done
  ((count > 0)) || fail "no sample of a globbed format"
  grep -qxF "$work/screensaver.scr none" "$work/$1" || fail "$1: the screensaver got a preview"
  grep -qxF "$work/program.tap none" "$work/$1" || fail "$1: the tape without a screen got a preview"
  rm -rf "$work/screens"
  convert_first_screens "$2" "$work/samples" "$work/screens"
  for sample in "${container_samples[@]}"; do expect_first_screen "$work/$1.previews/$sample.png" "$work/screens" "$sample"; done
  echo "ok ($1): $count samples at 256x192, ${#container_samples[@]} tapes, snapshots and disks their first" \
    "screens, none of the screensaver and the tape without a screen"
}

debs() {
  (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
  viewer_deb=$(ls "$work"/package/kadris_*.deb 2>/dev/null | head -1)
  dolphin_deb=$(ls "$work"/package/kadris-dolphin_*.deb 2>/dev/null | head -1)
  [[ -n $viewer_deb && -n $dolphin_deb ]] || fail "no kadris and kadris-dolphin packages: $(ls "$work/package")"
}

case $mode in
tree)
  plugin=$6
  "$probe" metadata "$plugin" >"$work/metadata" || fail "kio-probe metadata"
  grep -qx "id $plugin_id" "$work/metadata" || fail "plugin id: $(head -1 "$work/metadata")"
  for key in name 'name\[ru\]'; do grep -qE "^$key .+" "$work/metadata" || fail "no $key in the plugin's metadata"; done
  diff <(grep -o 'mime-type type="[^"]*"' "$build/data/kadris.xml" | sed 's/.*="//; s/"//' | sort) \
    <(sed -n 's/^mime //p' "$work/metadata" | sort) || fail "the plugin's file types differ from the MIME package's"
  echo "ok: the plugin's metadata names every file type"

  # The build tree's file types, where the preview job and its worker look them up.
  mkdir -p "$work/share/mime/packages"
  cp "$build/data/kadris.xml" "$work/share/mime/packages/"
  update-mime-database "$work/share/mime" 2>/dev/null || fail "update-mime-database"
  # A Qt plugin folder holding kf5/thumbcreator/ with our plugin alone.
  mkdir -p "$work/plugins/kf5/thumbcreator"
  cp "$plugin" "$work/plugins/kf5/thumbcreator/"
  # Shared with the package tests of every tree on this machine: none installs a system-wide
  # plugin meanwhile, which would make the run without ours pass.
  # Read-only: an ordinary user may not write the lock file root made.
  [[ -e $lock ]] || : >"$lock"
  exec 9<"$lock"
  flock -s -w 240 9 || fail "waiting for $lock"
  previews with-plugin XDG_DATA_DIRS="$work/share:/usr/share" QT_PLUGIN_PATH="$work/plugins"
  expect_previews with-plugin "$build/tools/kadris-convert"
  if [[ -e /usr/$folder/$plugin_id.so ]]; then
    echo "note: /usr/$folder/$plugin_id.so is installed, so the run without the plugin is skipped"
  else
    previews without-plugin XDG_DATA_DIRS="$work/share:/usr/share"
    grep -v ' none$' "$work/without-plugin" && fail "previews without the plugin"
    echo "ok: without the plugin, no previews"
  fi
  ;;
contents)
  debs
  dpkg-deb -c "$dolphin_deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' >"$work/list"
  grep -qx "/usr/$folder/$plugin_id.so" "$work/list" || fail "no /usr/$folder/$plugin_id.so in $(cat "$work/list")"
  grep -v -e "^/usr/$folder/" -e '^/usr/share/doc/kadris-dolphin/' -e '^/usr/share/lintian/overrides/kadris-dolphin$' "$work/list" && fail "other files in kadris-dolphin"
  field() { dpkg-deb -f "$dolphin_deb" "$1"; }
  [[ $(field Package) == kadris-dolphin ]] || fail "package name $(field Package)"
  [[ $(field Section) == kde ]] || fail "section $(field Section)"
  [[ $(field Enhances) == dolphin ]] || fail "enhances '$(field Enhances)'"
  tr ',' '\n' <<<"$(field Depends)" | sed 's/^ *//; s/ *$//' >"$work/depends"
  grep -qxF "kadris (= $(dpkg-deb -f "$viewer_deb" Version))" "$work/depends" || fail "Depends lacks kadris: $(field Depends)"
  for package in kio-extras libkf5kiogui5 libqt5gui5; do
    sed 's/ .*//' "$work/depends" | grep -qxF "$package" || fail "Depends lacks $package: $(field Depends)"
  done
  [[ $viewer_deb == */kadris_$(field Version)_$(field Architecture).deb ]] || fail "viewer package file $viewer_deb"
  echo "kadris-dolphin contents: all checks passed"
  ;;
install)
  debs
  exec 9>"$lock"
  flock -w 240 9 || fail "waiting for $lock"
  trap 'apt-get remove -y -qq --purge kadris-dolphin kadris >/dev/null 2>&1; rm -rf "$work"' EXIT
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "$viewer_deb" "$dolphin_deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get install"; }
  [[ -f /usr/$folder/$plugin_id.so ]] || fail "/usr/$folder/$plugin_id.so not installed"
  previews installed
  expect_previews installed /usr/bin/kadris-convert
  apt-get remove -y -qq --purge kadris-dolphin kadris >>"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get remove"; }
  [[ ! -e /usr/$folder/$plugin_id.so ]] || fail "the plugin left after removal"
  echo "kadris-dolphin install: all checks passed"
  ;;
*) fail "unknown mode $mode" ;;
esac
