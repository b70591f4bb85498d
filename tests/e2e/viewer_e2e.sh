#!/usr/bin/env bash
# The viewer in a real X server (Xvfb): it reopens the recent file, shows the picture's
# exact colours inside the picture box with the border around it, steps on a real Right
# key press, and records the last file when SIGTERM ends it.
# Usage: viewer_e2e.sh <path of the built kadris>
set -euo pipefail

program=$1
source "$(dirname "$0")/helpers.sh"
run_in_own_x_server 1024x768 "$@"
make_work

prepare_viewer "$program"
write_config "$config" "Запуск недавнего файла=1" "Недавний файл=$pictures/A.SCR"

window=
start_viewer
wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "recent file not reopened: title '$(title)'"
echo "ok: the recent file is reopened at start-up"

# The picture box is 256 x 211 at the size the window is built with: its middle row and
# column hold exactly that many picture pixels, and the border around it is black.
eval "$(xdotool getwindowgeometry --shell "$window")"
shot="$work/shot.png"
count_color() {  # count_color <crop geometry> <hex colour>
  convert "$shot" -crop "$1" +repage txt:- | grep -c "#$2" || true
}
picture_shown() {
  import -window root "$shot" 2>/dev/null &&
    [[ $(count_color "${WIDTH}x1+${X}+$((Y + HEIGHT / 2))" CA0000) == 256 ]]
}
wait_for 10 picture_shown || fail "picture row: $(count_color "${WIDTH}x1+${X}+$((Y + HEIGHT / 2))" CA0000) red pixels"
column=$(count_color "1x${HEIGHT}+$((X + WIDTH / 2))+${Y}" CA0000)
[[ $column == 211 ]] || fail "picture column: $column red pixels, not 211"
border=$(convert "$shot" -crop "1x1+$((X + 5))+$((Y + HEIGHT / 2))" +repage txt:- | tail -1)
[[ $border == *"#000000"* ]] || fail "border left of the picture: $border"
echo "ok: the picture's colours fill the picture box inside a black border"

focus
xdotool key Right
wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "Right did not step: title '$(title)'"
echo "ok: a real Right key press steps to the next file"

stop_viewer
recorded=$(iconv -f CP1251 -t UTF-8 "$config" | tr -d '\r' | grep '^Недавний файл=' || true)
[[ $recorded == "Недавний файл=$pictures/B.SCR" ]] || fail "recorded: '$recorded'"
[[ ! -s $work/stderr ]] || grep -v 'XDG_RUNTIME_DIR\|propagateSizeHints' "$work/stderr" >&2 || true
echo "ok: SIGTERM closes the window and records the last file"
