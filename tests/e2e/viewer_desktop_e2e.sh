#!/usr/bin/env bash
# The viewer as a user meets it on a desktop, under a window manager that frames and places
# windows (or, with --bare, on a server without one):
# - start and close three times with saving on: the frame comes back exactly where and as
#   large as it was closed, and the stored numbers stay the same;
# - three reloads (R) keep the window where it is; without stored geometry the frame is
#   centred at start-up;
# - keys 1 and 2 show the picture at exactly 256x192 and 512x384 screen pixels;
# - a click on "Следующее" at the start-up size steps;
# - a name typed into the open dialog opens that file, and Right steps at once after it;
# - absurd, zero and off-screen stored geometry give a window wholly on the screen that
#   closes at once on SIGTERM, and the stored numbers stay.
# Usage: viewer_desktop_e2e.sh <path of the built kadris> [--bare]
set -euo pipefail

program=$1
if [[ -z ${KADRIS_E2E_INSIDE_X:-} ]]; then
  export KADRIS_E2E_INSIDE_X=1
  manager=--window-manager
  [[ ${2:-} == --bare ]] && manager=
  exec bash "$(dirname "$0")/with_xvfb.sh" $manager 1024x768 bash "$0" "$@"
fi

work=$(mktemp -d)
viewer_pid=
cleanup() {
  [[ -n $viewer_pid ]] && kill -KILL "$viewer_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/helpers.sh"

prepare_viewer "$program"

stored_geometry() {
  iconv -f CP1251 -t UTF-8 "$config" | tr -d '\r' | grep -E '^(x|y|Высота|Ширина)=' | sort | tr '\n' ' '
}

window=
# start_on_recent: the viewer, once it shows the recent file A.SCR.
start_on_recent() {
  start_viewer
  wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "recent file not opened: '$(title)'"
}
# SIGTERM closes the viewer as the user would, at once.
stop_at_once() { stop_viewer 3; }

shot="$work/shot.png"

# Start and close three times.
configure "Сохранять координаты главного окна=1" "x=100" "y=120" "Ширина=400" "Высота=471"
for cycle in 1 2 3; do
  start_on_recent
  wait_for 10 outer_is "100 120 400 500" || fail "start $cycle: frame at $(outer), not 100 120 400 500"
  stop_at_once
  [[ $(stored_geometry) == "x=100 y=120 Высота=471 Ширина=400 " ]] ||
    fail "close $cycle stored: $(stored_geometry)"
done
echo "ok: three starts and closes keep the frame at 100,120 400x500"

# Reloads, each followed by a step: once the step shows, the reload before it is done, and
# a frame it moved or grew would have.
start_on_recent
for reload in 1 2 3; do
  xdotool key r Right
  wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "reload $reload: the step after it did not show: '$(title)'"
  outer_is "100 120 400 500" || fail "reload $reload: frame at $(outer)"
  xdotool key Left
  wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "reload $reload: the step back did not show: '$(title)'"
done
echo "ok: three reloads keep the frame"

# The single and the double picture.
for scale in 1 2 1; do
  xdotool key "$scale"
  expected="256 192"
  [[ $scale == 2 ]] && expected="512 384"
  wait_for 10 red_extent_is "$expected" || fail "key $scale: picture $(red_extent), not $expected"
done
echo "ok: keys 1 and 2 show the picture at 256x192 and 512x384"
stop_at_once

# Centred at start-up; a click on "Следующее" at the start-up size.
configure
start_on_recent
# Without stored geometry the frame is centred on the screen, 15 pixels above the middle.
read -r ox oy ow oh < <(outer)
((ox == (1024 - ow) / 2 && oy == (768 - oh) / 2 - 15)) ||
  fail "frame $ox,$oy ${ow}x$oh is not centred 15 pixels above the middle"
echo "ok: the frame is centred at start-up"
# The toolbar's captions are dark on the light toolbar just above the black client area;
# the rightmost dark pixel there belongs to the last button's caption.
read -r x y w h < <(inside)
import -window root "$shot" 2> /dev/null
band_bottom=$(convert "$shot" -crop "1x${h}+$((x + 2))+${y}" +repage txt:- |
  awk -F'[,:]' 'NR > 1 && /#000000/ && first == "" {first = $2} END {print first}')
[[ -n $band_bottom ]] || fail "no black client area below the toolbar"
band=$((band_bottom > 24 ? 24 : band_bottom))
band_top=$((y + band_bottom - band))
read -r ink_x ink_y < <(convert "$shot" -crop "${w}x${band}+${x}+${band_top}" +repage -depth 8 txt:- |
  awk -F'[,:() ]+' 'NR > 1 && $3 + $4 + $5 < 200 && $1 >= best {best = $1; row = $2}
    END {print best + 0, row + 0}')
((ink_x > 0)) || fail "no caption found in the toolbar"
xdotool mousemove $((x + ink_x - 2)) $((band_top + ink_y)) click 1
wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "a click on \"Следующее\" did not step: '$(title)'"
echo "ok: a click on \"Следующее\" at the start-up size steps"

# The open dialog.
xdotool windowfocus --sync "$window" 2> /dev/null || true
xdotool key o
dialog=
find_dialog() {
  dialog=$(viewer_window '^Открыть$')
  [[ -n $dialog ]]
}
wait_for 10 find_dialog || fail "no dialog titled \"Открыть\""
# The keys reach the dialog in order once it has the keyboard.
xdotool windowfocus --sync "$dialog" 2> /dev/null || true
xdotool key ctrl+a
xdotool type --delay 50 "A.SCR"
xdotool key Return
wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "the typed name did not open: '$(title)'"
xdotool key Right
wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "Right after the dialog did not step: '$(title)'"
echo "ok: a name typed into the open dialog opens, and Right steps at once after it"
stop_at_once

# Absurd stored geometry.
for geometry in "x=100 y=120 Ширина=40000 Высота=40000" "x=100 y=120 Ширина=0 Высота=471" \
  "x=5000 y=5000 Ширина=400 Высота=471"; do
  # shellcheck disable=SC2086 # one key=value per word
  configure "Использовать сохранённые координаты=1" $geometry
  before=$(stored_geometry)
  start_on_recent
  read -r ox oy ow oh < <(outer)
  ((ox >= 0 && oy >= 0 && ox + ow <= 1024 && oy + oh <= 768 && ow >= 100 && oh >= 100)) ||
    fail "stored $geometry: frame $ox,$oy ${ow}x$oh is not a usable window on the screen"
  stop_at_once
  [[ $(stored_geometry) == "$before" ]] || fail "stored $geometry became $(stored_geometry)"
done
echo "ok: absurd, zero and off-screen stored geometry give a window on the screen"
