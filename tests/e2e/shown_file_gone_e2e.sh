#!/usr/bin/env bash
# The picture shown is deleted while the automatic refresh runs: the title names another
# file, and the window shows that very file's picture, not the deleted one's.
# - A.SCR (red) shown, B.SCR (blue) beside it: A.SCR deleted, the viewer shows B.SCR;
# - B.SCR deleted and C.SCR (green) added: the viewer shows C.SCR.
# Usage: shown_file_gone_e2e.sh <path of the built kadris>
set -euo pipefail

program=$1
source "$(dirname "$0")/helpers.sh"
run_in_own_x_server 1024x768 "$@"
make_work

prepare_viewer "$program"
configure "Автообновление пути файлов=1" "Интервал автообновления пути файлов=1"
"$work/bin/kadris" 2> "$work/stderr" &
viewer_pid=$!

title() { xdotool getwindowname "$window" 2> /dev/null; }
title_is() { [[ $(title) == "$1" ]]; }
# The colour in the middle of the window's inside, which the picture covers.
middle_colour() {
  local x y w h
  read -r x y w h < <(inside)
  import -window root "$work/shot.png" 2> /dev/null
  convert "$work/shot.png" -crop "1x1+$((x + w / 2))+$((y + h / 2))" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
shows() { title_is "$1" && [[ $(middle_colour) == "$2" ]]; }

wait_for 10 find_window || fail "no window appeared"
wait_for 10 shows "Кадрис : 1/2  A.SCR" "#CA0000" || fail "A.SCR not shown red: '$(title)' $(middle_colour)"

rm "$pictures/A.SCR"
wait_for 20 shows "Кадрис : 1/1  B.SCR" "#0000CA" ||
  fail "after A.SCR was deleted: title '$(title)', picture $(middle_colour), not B.SCR's blue"
echo "ok: the shown file deleted, the title and the picture both show B.SCR"

rm "$pictures/B.SCR"
write_scr "$pictures/C.SCR" FF 04
wait_for 20 shows "Кадрис : 1/1  C.SCR" "#00CA00" ||
  fail "after B.SCR was replaced: title '$(title)', picture $(middle_colour), not C.SCR's green"
echo "ok: the only file replaced, the title and the picture both show C.SCR"

kill -TERM "$viewer_pid"
wait "$viewer_pid" || fail "the viewer exited with an error status"
viewer_pid=
