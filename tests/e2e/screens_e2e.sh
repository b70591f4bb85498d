#!/usr/bin/env bash
# Screens inside one file in a real window under a window manager: the sample tape holds
# two screens. Page Down and Page Up go round them, the title saying which is shown and the
# picture changing with it; Left steps by file to a snapshot of one screen, whose title
# names no screen and where Page Down does nothing.
# Usage: screens_e2e.sh <path of the built kadris> <path of the built kadris-samples>
set -euo pipefail

program=$1
samples=$2
source "$(dirname "$0")/helpers.sh"
run_in_own_x_server 1024x768 "$@"
make_work

mkdir -p "$work/bin" "$work/pictures"
cp "$program" "$work/bin/kadris"
"$samples" "$work/pictures" > /dev/null
[[ -f $work/pictures/game.tap && -f $work/pictures/game.szx ]] ||
  { echo "SKIP: the samples hold no tape and snapshot"; exit 77; }
write_config "$work/bin/Кадрис.кфг"
"$work/bin/kadris" "$work/pictures/game.tap" 2> "$work/stderr" &
viewer_pid=$!

title() { xdotool getwindowname "$window" 2> /dev/null; }
title_ends() { [[ $(title) == *"$1" ]]; }
# A checksum of the window's inside as the screen shows it.
picture_sum() {
  local x y w h
  read -r x y w h < <(inside)
  import -window root -crop "${w}x${h}+${x}+${y}" +repage rgb:- 2> /dev/null | md5sum | cut -d' ' -f1
}
picture_is_not() { [[ $(picture_sum) != "$1" ]]; }
picture_is() { [[ $(picture_sum) == "$1" ]]; }

wait_for 10 find_window || fail "no window appeared"
wait_for 10 title_ends "  game.tap (1/2)" || fail "the tape is not shown at its first screen: '$(title)'"
xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
sleep 0.5
first=$(picture_sum)

xdotool key Next
wait_for 10 title_ends "  game.tap (2/2)" || fail "Page Down: '$(title)', not the second screen"
wait_for 10 picture_is_not "$first" || fail "Page Down: the picture stayed the first screen's"
second=$(picture_sum)
xdotool key Prior
wait_for 10 title_ends "  game.tap (1/2)" || fail "Page Up: '$(title)', not the first screen"
wait_for 10 picture_is "$first" || fail "Page Up: the picture is not the first screen's again"
xdotool key Prior
wait_for 10 title_ends "  game.tap (2/2)" || fail "Page Up from the first: '$(title)', not round to the last"
wait_for 10 picture_is "$second" || fail "Page Up from the first: not the second screen's picture"
echo "ok: Page Down and Page Up go round the tape's two screens, the title and the picture with them"

xdotool key Left
wait_for 10 title_ends "  game.szx" || fail "Left: '$(title)', not the snapshot before the tape"
shown=$(title)
xdotool key Next
sleep 1
[[ $(title) == "$shown" ]] || fail "Page Down on a file of one screen changed the title to '$(title)'"
echo "ok: Left steps by file; a file of one screen names none and Page Down leaves it"

kill -TERM "$viewer_pid"
wait "$viewer_pid" || fail "the viewer exited with an error status"
viewer_pid=
