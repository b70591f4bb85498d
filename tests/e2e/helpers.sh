# The small steps the shell tests share. A test that starts the viewer keeps its process id
# in $viewer_pid; its scratch folder is $work.

# run_in_own_x_server SIZE ARGUMENTS...: runs the calling script again, with ARGUMENTS, in an
# X server of its own of SIZE under openbox (with_xvfb.sh); returns only inside that server.
run_in_own_x_server() {
  [[ -n ${KADRIS_E2E_INSIDE_X:-} ]] && return 0
  export KADRIS_E2E_INSIDE_X=1
  local size=$1
  shift
  exec bash "$(dirname "${BASH_SOURCE[0]}")/with_xvfb.sh" --window-manager "$size" bash "$0" "$@"
}

# Makes $work, which goes at exit, together with the viewer when one still runs.
make_work() {
  work=$(mktemp -d)
  viewer_pid=
  trap remove_work EXIT
}
remove_work() {
  [[ -n ${viewer_pid:-} ]] && kill -KILL "$viewer_pid" 2> /dev/null || true
  rm -rf "$work"
}

# Stops the test with a reason, and the viewer's standard error when it wrote one.
fail() {
  echo "FAIL: $*" >&2
  [[ -s ${work:-}/stderr ]] && cat "$work/stderr" >&2
  exit 1
}

# Notes a failure and goes on, so that one run names every case that fails; the test ends
# with end_of_failures.
failures=0
fail_later() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
end_of_failures() {
  ((failures == 0)) || { echo "$failures failures" >&2; exit 1; }
}

# wait_for SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most
# SECONDS (whole seconds) of the clock, however long COMMAND itself takes.
wait_for() {
  local seconds=$1
  shift
  local now=${EPOCHREALTIME//[!0-9]/}
  local deadline=$((now + seconds * 1000000))
  until "$@"; do
    now=${EPOCHREALTIME//[!0-9]/}
    ((now < deadline)) || return 1
    sleep 0.1
  done
}

# A standard screen: every bitmap byte $2 (hex), every attribute byte $3 (hex).
write_scr() {
  head -c 6144 /dev/zero | tr '\0' "\\$(printf '%03o' "0x$2")" > "$1"
  head -c 768 /dev/zero | tr '\0' "\\$(printf '%03o' "0x$3")" >> "$1"
}

# prepare_viewer PROGRAM: a copy of PROGRAM as $work/bin/kadris, so that its configuration
# file $config lands beside it in $work, and two pictures in $pictures: A.SCR all ink, red
# (202, 0, 0), and B.SCR all paper, blue (0, 0, 202).
prepare_viewer() {
  mkdir -p "$work/bin" "$work/pictures"
  cp "$1" "$work/bin/kadris"
  config="$work/bin/Кадрис.кфг"
  pictures="$work/pictures"
  write_scr "$pictures/A.SCR" FF 02
  write_scr "$pictures/B.SCR" 00 08
}

# write_config FILE KEY=VALUE...: the configuration file's section with these keys, in
# Windows-1251.
write_config() {
  local file=$1
  shift
  {
    printf '[Настройки]\r\n'
    if (($#)); then printf '%s\r\n' "$@"; fi
  } | iconv -f UTF-8 -t CP1251 > "$file"
}

# How the viewer's helpers below report a failure: fail, which stops the test, or
# fail_later, which lets a test go on to its next case. With $label set, the report names
# the case.
report=fail
report_case() { "$report" "${label:+$label: }$*"; }

# The command the viewer is started through, when a test needs one (another user, another
# environment): an array, such as (env -u QT_QPA_PLATFORM).
viewer_runner=()

# launch_viewer [ARG...]: starts $work/bin/kadris (see prepare_viewer) with ARG, its
# standard error added to $work/stderr.
launch_viewer() {
  "${viewer_runner[@]}" "$work/bin/kadris" "$@" 2>> "$work/stderr" &
  viewer_pid=$!
}

# start_viewer [ARG...]: launches the viewer and waits until its window ($window) is
# visible, then gives it the keyboard.
start_viewer() {
  launch_viewer "$@"
  wait_for 15 find_window || { report_case "no window appeared"; return 1; }
  focus
}

# stop_viewer [SECONDS]: SIGTERM closes the viewer as the user would: within SECONDS (15
# unless given), with exit status 0.
viewer_gone() { ! kill -0 "$viewer_pid" 2> /dev/null; }
stop_viewer() {
  local seconds=${1:-15} status=0
  kill -TERM "$viewer_pid" 2> /dev/null || report_case "the viewer had ended before SIGTERM"
  if ! wait_for "$seconds" viewer_gone; then
    report_case "the viewer was still running $seconds s after SIGTERM"
    kill -KILL "$viewer_pid" 2> /dev/null
  fi
  wait "$viewer_pid" 2> /dev/null || status=$?
  viewer_pid=
  ((status == 0)) || report_case "exit status $status after SIGTERM"
}

# The window's title, and waits on it.
title() { xdotool getwindowname "$window" 2> /dev/null; }
title_is() { [[ $(title) == "$1" ]]; }
title_starts() { [[ $(title) == "$1"* ]]; }

# Gives $window the keyboard: through the window manager where there is one.
focus() {
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window" 2> /dev/null ||
    true
}

# read_extensions FILE_TYPES: every extension of the table of formats (".SCR", ...) into
# the array $extensions, as the program kadris-file-types at FILE_TYPES lists them.
read_extensions() {
  mapfile -t extensions < <("$1" extensions)
  [[ " ${extensions[*]} " == *" .SCR "* ]] || fail "$1 extensions listed: ${extensions[*]}"
}

# make_sizes FOLDER EXTENSION...: for each extension, files of unlucky sizes: empty, 7
# bytes, 1 MiB, 64 KiB + 7 and a 4 GiB sparse one (empty.EXT, short.EXT, long.EXT,
# over64k.EXT, sparse.EXT).
make_sizes() {
  local folder=$1 extension
  shift
  mkdir -p "$folder"
  for extension; do
    : > "$folder/empty$extension"
    head -c 7 /dev/urandom > "$folder/short$extension"
    head -c $((1024 * 1024)) /dev/urandom > "$folder/long$extension"
    head -c $((65536 + 7)) /dev/urandom > "$folder/over64k$extension"
    truncate -s 4G "$folder/sparse$extension"
  done
}

# make_special FOLDER: things that are no picture files, named like pictures: fifo.scr, a
# FIFO; device.scr, a link to a device; folder.scr; dangling.scr, a link to nothing.
make_special() {
  mkdir -p "$1"
  mkfifo "$1/fifo.scr"
  ln -s /dev/zero "$1/device.scr"
  mkdir "$1/folder.scr"
  ln -s "$1/nowhere.scr" "$1/dangling.scr"
}

# make_hostile_names FOLDER: a 6912-byte picture under each name in $hostile_names, names
# that only '/' and NUL are kept out of: a line break, a backslash, a colon, invalid UTF-8,
# blanks at both ends, a leading dash, a star, Cyrillic letters.
hostile_names=($'new\nline.scr' 'back\slash.scr' 'co:lon.scr' $'bad\xff\xfeutf8.scr' ' lead and trail .scr'
  '-dash.scr' '*.scr' $'\xd0\x9a\xd0\xb0\xd0\xb4\xd1\x80.scr')
make_hostile_names() {
  local name
  mkdir -p "$1"
  for name in "${hostile_names[@]}"; do head -c 6912 /dev/urandom > "$1/$name"; done
}

# viewer_window TITLE: a visible window of the viewer $viewer_pid whose title matches the
# pattern TITLE. Without --all, xdotool takes a window that matches the process OR the
# title: another viewer's, or one the X server is still tearing down.
viewer_window() {
  xdotool search --all --onlyvisible --pid "$viewer_pid" --name "$1" 2> /dev/null | head -1
}

# configure KEY=VALUE...: $config holds the recent file $pictures/A.SCR, to be opened at
# start-up, and these keys.
configure() {
  write_config "$config" "Запуск недавнего файла=1" "Недавний файл=$pictures/A.SCR" "$@"
}

# Sets $window to the viewer's main window once it is visible.
find_window() {
  window=$(viewer_window '^Кадрис')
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
