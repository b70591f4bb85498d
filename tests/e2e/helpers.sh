# The small steps the real-window tests share; sourced by them after they set $work.

# Stops the test with a reason, and the viewer's standard error when it wrote one.
fail() {
  echo "FAIL: $*" >&2
  [[ -s ${work:-}/stderr ]] && cat "$work/stderr" >&2
  exit 1
}

# Polls `$@` until it succeeds: every $wait_step seconds, at most $wait_tries times
# (by default every 0.1 s for 10 s).
wait_for() {
  for _ in $(seq "${wait_tries:-100}"); do
    "$@" && return 0
    sleep "${wait_step:-0.1}"
  done
  return 1
}

# A standard screen: every bitmap byte $2 (hex), every attribute byte $3 (hex).
write_scr() {
  head -c 6144 /dev/zero | tr '\0' "\\$(printf '%03o' "0x$2")" > "$1"
  head -c 768 /dev/zero | tr '\0' "\\$(printf '%03o' "0x$3")" >> "$1"
}

# configure KEY=VALUE...: $config holds the recent file $pictures/A.SCR, to be opened at
# start-up, and these keys.
configure() {
  {
    printf '[Настройки]\r\nЗапуск недавнего файла=1\r\nНедавний файл=%s\r\n' "$pictures/A.SCR"
    for pair in "$@"; do printf '%s\r\n' "$pair"; done
  } | iconv -f UTF-8 -t CP1251 > "$config"
}

# Sets $window to the viewer's window once it is visible.
find_window() {
  window=$(xdotool search --onlyvisible --name '^Кадрис' 2> /dev/null | head -1)
  [[ -n $window ]]
}

# The frame, the inside and the picture of $window, from the server and from a screenshot
# into $work/shot.png.

# The frame's edges around the window's inside: left right top bottom (0 without one).
frame_extents() {
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= //p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}
# The outer frame: "x y width height".
outer() {
  local left right top bottom x y w h
  read -r left right top bottom < <(frame_extents)
  read -r x y w h < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
         /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# The inside: "x y width height".
inside() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}'
}
outer_is() { [[ $(outer) == "$1" ]]; }

# The red picture's extent on the screen: "width height", along its middle row and column.
red_extent() {
  local x y w h
  read -r x y w h < <(inside)
  import -window root "$work/shot.png" 2> /dev/null
  local row column
  row=$(convert "$work/shot.png" -crop "${w}x1+${x}+$((y + h / 2))" +repage txt:- | grep -c '#CA0000' || true)
  column=$(convert "$work/shot.png" -crop "1x${h}+$((x + w / 2))+${y}" +repage txt:- | grep -c '#CA0000' || true)
  echo "$row $column"
}
red_extent_is() { [[ $(red_extent) == "$1" ]]; }
