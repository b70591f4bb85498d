#!/usr/bin/env bash
# Xfce's thumbnail service, tumbler, makes the "normal" preview of every sample whose
# extension the installed file types glob: 128x96 in the thumbnail cache, named by the MD5
# of the file's URI. tumbler runs the installed thumbnailer entry's command with an OUTPUT
# it created and holds open, and reads the picture back through that descriptor. A tape,
# snapshot or disk image's preview is its first screen, reduced; a tape without a screen
# gets none. The package is installed for it (root under CI only).
# Usage: xfce_thumbnail_test.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/debian_package.sh"
build=$1
tumblerd=/usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd
service=org.freedesktop.thumbnails.Thumbnailer1

# On a session bus of its own: the service, the queue, and the cache it fills.
if [[ $1 == --inside-session ]]; then
  shift
  export XDG_CACHE_HOME=$work/cache
  bus() {  # bus DESTINATION OBJECT METHOD ARGUMENT...
    gdbus call --session --dest "$1" --object-path "$2" --method "$3" "${@:4}"
  }
  list() {  # a D-Bus array of strings
    local items
    items=$(printf "'%s'," "$@")
    printf '[%s]' "${items%,}"
  }
  "$tumblerd" >"$work/tumblerd.log" 2>&1 &
  tumbler=$!
  trap 'kill $tumbler 2>/dev/null; rm -rf "$work"' EXIT
  # A call to the service before tumblerd owns its name would start a second one by bus
  # activation, and one of the two would leave.
  owned() {
    [[ $(bus org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner $service) == "(true,)" ]]
  }
  for _ in $(seq 100); do owned && break; sleep 0.1; done
  owned || { cat "$work/tumblerd.log" >&2; fail "tumblerd did not take its bus name"; }
  uris=() types=() thumbnails=()
  for sample in "$@"; do
    # GIO's type, as Thunar asks for it: xdg-mime without a desktop session only guesses.
    info=$(gio info -a standard::content-type "$sample")
    uris+=("$(sed -n 's/^uri: //p' <<<"$info")")
    types+=("$(sed -n 's/^ *standard::content-type: //p' <<<"$info")")
    thumbnails+=("$XDG_CACHE_HOME/thumbnails/normal/$(printf '%s' "${uris[-1]}" | md5sum | cut -d' ' -f1).png")
  done
  # The service's signals (sent to the caller alone, so watched as a bus monitor) say when
  # the request is done and why a preview failed.
  dbus-monitor --session "type='signal',interface='$service'" >"$work/signals" 2>&1 &
  monitor=$!
  trap 'kill $tumbler $monitor 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 50); do grep -q 'became a monitor\|NameAcquired' "$work/signals" && break; sleep 0.1; done
  bus $service /org/freedesktop/thumbnails/Thumbnailer1 $service.Queue \
    "$(list "${uris[@]}")" "$(list "${types[@]}")" normal default 0 >/dev/null ||
    { cat "$work/tumblerd.log" >&2; fail "Queue"; }
  finished() { grep -q 'member=Finished' "$work/signals"; }
  for _ in $(seq 600); do finished && break; sleep 0.1; done
  finished || fail "tumbler did not finish the request in 60 s"
  grep -A6 'member=Error' "$work/signals" | grep '^ *string'
  status=0
  for i in "${!uris[@]}"; do
    size=missing
    [[ -s ${thumbnails[i]} ]] && size=$(png_size "${thumbnails[i]}")
    echo "${uris[i]} ${types[i]} $size"
    if [[ ${@:i+1:1} == */program.tap ]]; then
      [[ $size == missing ]] || status=1
      continue
    fi
    [[ ${types[i]} == image/x-spectrum-* && $size == 128x96 ]] || status=1
  done
  [[ $status -eq 0 ]] || { cat "$work/tumblerd.log" >&2; fail "tumbler made not every preview, or one of the tape without a screen"; }
  checked=0
  for i in "${!uris[@]}"; do
    name=$(basename "${@:i+1:1}")
    [[ " ${container_samples[*]} " == *" $name "* ]] || continue
    expect_first_screen "${thumbnails[i]}" "$SCREENS" "$name"
    checked=$((checked + 1))
  done
  ((checked == ${#container_samples[@]})) || fail "$checked of the tapes, snapshots and disks were asked for"
  exit 0
fi

require_system_install
[[ -x $tumblerd ]] || { echo "SKIP: tumbler is not installed"; exit 77; }
for program in dbus-run-session gdbus gio; do
  command -v $program >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
done
build_packages "$build"
install_package

globbed_samples
convert_first_screens /usr/bin/kadris-convert "$work/samples" "$work/screens"
write_tape_without_screen "$work/program.tap"

SCREENS=$work/screens HOME=$work dbus-run-session -- bash "$0" --inside-session "${samples[@]}" "$work/program.tap" ||
  exit 1
echo "tumbler: a 128x96 preview of each of ${#samples[@]} samples, the first screen of each tape," \
  "snapshot and disk"
