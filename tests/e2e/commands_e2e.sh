#!/usr/bin/env bash
# The viewer's added commands in a real window under a window manager, on a screen large
# enough for the picture four times over:
# - F11 makes the frame cover the screen and the picture a whole multiple of 256x192; Esc
#   puts the frame back exactly where and as large as it was;
# - Ctrl+C offers the picture as image/png on the clipboard, 256x192;
# - keys 3 and 4 show the picture at exactly 768x576 and 1024x768;
# - the picture dragged out of the window and dropped back onto it opens nothing;
# - the wheel over the picture steps (down the next, up the previous); a double click on it
#   toggles full screen; Esc closes the settings dialog without applying it; Ctrl+Q closes
#   the viewer, saving as a close does;
# - under the layouts ru, us, ru,us and us,ru, in either active group, the letter keys run
#   their commands by their physical key: C (С) centres, O (Щ) opens the dialog, P (З)
#   pauses the slide show, Ctrl+C (Ctrl+С) copies; and Qt never finds a key ambiguous.
# Usage: commands_e2e.sh <path of the built kadris>
set -euo pipefail

program=$1
if [[ -z ${KADRIS_E2E_INSIDE_X:-} ]]; then
  export KADRIS_E2E_INSIDE_X=1
  for tool in xclip setxkbmap; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  exec bash "$(dirname "$0")/with_xvfb.sh" --window-manager 1600x1200 bash "$0" "$@"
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

# start_on_recent: the viewer, once it shows the recent file.
start_on_recent() {
  start_viewer
  wait_for 10 title_starts "Кадрис : " || fail "recent file not opened: '$(title)'"
}

# Full screen.
# Qt's drag-and-drop log on the viewer's standard error shows when the drag back onto the
# window below is answered and when it ends.
configure
viewer_runner=(env QT_LOGGING_RULES=qt.qpa.xdnd.debug=true)
start_on_recent
viewer_runner=()
before=$(outer)
xdotool key F11
wait_for 10 outer_is "0 0 1600 1200" || fail "F11: frame at $(outer), not covering the 1600x1200 screen"
# 1600x1200 holds the picture six times: 1536x1152.
wait_for 10 red_extent_is "1536 1152" || fail "F11: picture $(red_extent), not 1536x1152"
xdotool key Escape
wait_for 10 outer_is "$before" || fail "Esc: frame at $(outer), not back at $before"

# Copy.
clipboard_png() { xclip -selection clipboard -t image/png -o > "$work/copy.png" 2> /dev/null; }
copied_size() { identify -format '%m %wx%h' "$work/copy.png" 2> /dev/null; }
printf 'text' | xclip -selection clipboard
xdotool key ctrl+c
wait_for 10 clipboard_png || fail "Ctrl+C: no image/png on the clipboard"
[[ $(copied_size) == "PNG 256x192" ]] || fail "Ctrl+C: the clipboard holds $(copied_size)"
# The copy came after Esc in the viewer's queue: a late move of the frame would be done.
outer_is "$before" || fail "after Esc the frame moved on to $(outer)"
echo "ok: F11 fills the screen with the picture six times over; Esc puts the frame back"
echo "ok: Ctrl+C offers the picture as a 256x192 PNG"

# "Экран х3" and "Экран х4".
for scale in 3 4 1; do
  xdotool key "$scale"
  case $scale in
    3) expected="768 576" ;;
    4) expected="1024 768" ;;
    1) expected="256 192" ;;
  esac
  wait_for 10 red_extent_is "$expected" || fail "key $scale: picture $(red_extent), not $expected"
done
echo "ok: keys 3 and 4 show the picture at 768x576 and 1024x768"

# The picture dragged back onto the viewer.
# Its file is gone before the drop: a viewer that took the drop would try to open it, say so
# on standard error and show black. Each step waits for Qt's log: the window's answer to the
# drag over it ("received XdndStatus"), and the drag's end, a drop or a drag refused.
answers() { grep -c 'received XdndStatus' "$work/stderr" || true; }
answered_after() { (($(answers) > $1)); }
drag_ended() { grep -qE 'sending drop to target|dnd was canceled' "$work/stderr"; }
read -r x y w h < <(inside)
cx=$((x + w / 2))
cy=$((y + h / 2))
xdotool mousemove "$cx" "$cy" mousedown 1
xdotool mousemove $((cx + 20)) "$cy"
wait_for 10 answered_after 0 || fail "dragging the picture started no drag"
rm "$pictures/A.SCR"
seen=$(answers)
xdotool mousemove $((cx + 40)) $((cy + 10))
wait_for 10 answered_after "$seen" || fail "the window did not answer the drag over it"
xdotool mouseup 1
wait_for 10 drag_ended || fail "the drag did not end at the release"
# The key comes after the drop in the viewer's queue: by the time it has shown the picture
# three times over, whatever the drop set off has happened.
xdotool key 3
wait_for 10 red_extent_is "768 576" || fail "after the drop back the picture is $(red_extent)"
if grep -F "A.SCR" "$work/stderr"; then fail "the picture dropped back on the viewer was opened"; fi
xdotool key 1
wait_for 10 red_extent_is "256 192" || fail "key 1 after the drop back: picture $(red_extent)"
write_scr "$pictures/A.SCR" FF 02
echo "ok: the picture dragged back onto the viewer opens nothing"
stop_viewer

# Two keyboard layouts.
# xdotool presses a letter by the key, and in the group, that holds it: a Cyrillic letter
# is the physical key in the Russian group, a Latin one the same key in the Latin group.
configure "Показ слайдов=1" "Интервал слайдов=1"
start_on_recent

centred() {
  local x y w h
  read -r x y w h < <(outer)
  ((x == (1600 - w) / 2 && y == (1200 - h) / 2))
}
title_is_not() { [[ $(title) != "$1" ]]; }
title_changes() {
  local from
  from=$(title)
  wait_for 3 title_is_not "$from"
}
dialog_up() { xdotool search --onlyvisible --name '^Открыть$' > /dev/null 2>&1; }

# press_letters LAYOUT C O P: the keys of the commands as that group types them.
press_letters() {
  local layout=$1 c=$2 o=$3 p=$4
  focus
  xdotool windowmove "$window" 10 10
  wait_for 10 not centred || fail "$layout: the window did not move"
  xdotool key "$c"
  wait_for 10 centred || fail "$layout: $c did not centre the window"

  # P, then Ctrl+C: once the copy is on the clipboard, the viewer has taken P too.
  xdotool key "$p"
  printf 'text' | xclip -selection clipboard
  xdotool key "ctrl+$c"
  wait_for 10 clipboard_png || fail "$layout: ctrl+$c did not copy the picture"
  local paused
  paused=$(title)
  # Two seconds and more: a running show would step at least twice.
  for _ in $(seq 11); do
    sleep 0.2
    [[ $(title) == "$paused" ]] || fail "$layout: $p did not pause the slide show"
  done
  xdotool key "$p"
  title_changes || fail "$layout: $p again did not resume the slide show"

  xdotool key "$o"
  wait_for 10 dialog_up || fail "$layout: $o did not open the dialog"
  xdotool key Escape
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Открыть$' > /dev/null 2>&1" ||
    fail "$layout: the dialog did not close"
}
not() { ! "$@"; }

# The server's keyboard layout; the viewer learns of a change before any key pressed after it.
layout_is() { [[ $(setxkbmap -query | sed -n 's/^layout: *//p') == "$1" ]]; }
for layout in ru us ru,us us,ru; do
  setxkbmap -layout "$layout" -option "" || fail "setxkbmap -layout $layout"
  wait_for 5 layout_is "$layout" || fail "the layout is $(setxkbmap -query), not $layout"
  if [[ $layout == *ru* ]]; then press_letters "$layout (ru)" Cyrillic_es Cyrillic_shcha Cyrillic_ze; fi
  if [[ $layout == *us* ]]; then press_letters "$layout (us)" c o p; fi
done
if grep -i 'ambiguous' "$work/stderr"; then fail "Qt found a key ambiguous"; fi
echo "ok: C, O, P and Ctrl+C work on their keys under ru, us, ru,us and us,ru in either group"
stop_viewer

# The picture's gestures and the keys added for habits of other viewers, under the us layout.
setxkbmap -layout us -option "" || fail "setxkbmap -layout us"
# The middle of the window's inside, which the picture covers.
picture_middle() {
  local x y w h
  read -r x y w h < <(inside)
  echo "$((x + w / 2)) $((y + h / 2))"
}
title_is() { [[ $(title) == "$1" ]]; }

check_wheel() {
  local x y
  read -r x y < <(picture_middle)
  xdotool mousemove "$x" "$y"
  wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "wheel: not on A.SCR first: '$(title)'"
  xdotool click 5
  wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "wheel down did not step to the next: '$(title)'"
  xdotool click 4
  wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "wheel up did not step to the previous: '$(title)'"
  echo "ok: the wheel over the picture steps down to the next, up to the previous"
}

check_double_click() {
  local before x y
  before=$(outer)
  read -r x y < <(picture_middle)
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
  wait_for 10 outer_is "0 0 1600 1200" || fail "double click: frame at $(outer), not covering the screen"
  read -r x y < <(picture_middle)
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
  wait_for 10 outer_is "$before" || fail "double click again: frame at $(outer), not back at $before"
  echo "ok: a double click on the picture enters full screen and leaves it"
}

settings_up() { [[ -n $(viewer_window '^Настройки$') ]]; }
check_settings_escape() {
  focus
  xdotool key alt
  sleep 0.3
  xdotool key Right Return
  wait_for 10 settings_up || fail "the settings dialog did not open"
  xdotool key Escape
  wait_for 10 not settings_up || fail "Esc did not close the settings dialog"
  cmp -s "$config" "$work/config-before" || fail "Esc applied the settings dialog"
  echo "ok: Esc closes the settings dialog without applying it"
}

check_ctrl_q() {
  focus
  xdotool key ctrl+q
  gone() { ! kill -0 "$viewer_pid" 2> /dev/null; }
  wait_for 10 gone || fail "Ctrl+Q did not close the viewer"
  wait "$viewer_pid" || fail "the viewer exited with an error status after Ctrl+Q"
  viewer_pid=
  iconv -f CP1251 -t UTF-8 "$config" | grep -q '^Высота=' || fail "Ctrl+Q did not save the geometry"
  echo "ok: Ctrl+Q closes the viewer and saves as a close does"
}

configure "Сохранять координаты главного окна=1"
cp "$config" "$work/config-before"
start_viewer
check_wheel
check_double_click
check_settings_escape
check_ctrl_q

