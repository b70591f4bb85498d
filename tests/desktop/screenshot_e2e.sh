#!/usr/bin/env bash
# The viewer in a real X server under a window manager, opened on a sample picture as a
# desktop opens a file: its window carries the class the desktop entry names and the
# program's icon, and a screenshot of the framed window is saved (the README shows it).
# Usage: screenshot_e2e.sh KADRIS KADRIS_SAMPLES SCREENSHOT_PNG
set -euo pipefail

if [[ -z ${KADRIS_E2E_INSIDE_X:-} ]]; then
  export KADRIS_E2E_INSIDE_X=1
  exec bash "$(dirname "$0")/../e2e/with_xvfb.sh" --window-manager 800x600 bash "$0" "$@"
fi
program=$1
samples=$2
screenshot=$3

work=$(mktemp -d)
viewer_pid=
cleanup() {
  [[ -n $viewer_pid ]] && kill "$viewer_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../e2e/helpers.sh"
# The program is copied so that its configuration file lands beside it in $work.
mkdir -p "$work/bin"
cp "$program" "$work/bin/kadris"
"$samples" "$work/pictures"
"$work/bin/kadris" "$work/pictures/bars.scr" 2>"$work/stderr" &
viewer_pid=$!

window=
title_has() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == *bars.scr ]]; }
wait_for 10 find_window || fail "no window appeared"
wait_for 10 title_has || fail "title: $(xdotool getwindowname "$window")"

class_is_kadris() { [[ $(xprop -id "$window" WM_CLASS 2>/dev/null) == *'"kadris", "kadris"' ]]; }
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (128 x 128)'; }
wait_for 10 class_is_kadris || fail "WM_CLASS is $(xprop -id "$window" WM_CLASS), the desktop entry says kadris"
wait_for 10 has_icon || fail "the window carries no 128x128 icon"
echo "ok: window class and icon"

# The picture's red bar must be on screen before the shot is kept.
shown() {
  import -window root "$work/root.png" 2>/dev/null &&
    [[ $(convert "$work/root.png" txt:- | grep -c '#CA0000') -gt 1000 ]]
}
wait_for 10 shown || fail "the picture never showed"
import -window "$window" -frame "$screenshot" 2>/dev/null || fail "import"
echo "ok: screenshot in $screenshot"
