#!/usr/bin/env bash
# The viewer in a real X server with a window manager, over hostile and unlucky files:
# every size of every extension, 4 GiB sparse files, a FIFO, a device link, a directory
# and a dangling link named like pictures (in the folder and on the command line),
# hostile names, paths over 4,095 bytes, an unreadable file in a slide show, files renamed
# and deleted under it. After each, the viewer is alive and answers keys (Right changes
# the title, or the window answers "2" when no list is shown), and it has written nothing
# but its configuration file.
# Usage: viewer_matrix.sh <kadris> <kadris-file-types> <with_xvfb.sh> ROWS
#   ROWS: sizes | special | no-file | command-line | names | slide-show
set -uo pipefail
program=$1
file_types=$2
with_xvfb=$3
rows=$4
if [[ -z ${KADRIS_MATRIX_INSIDE_X:-} ]]; then
  export KADRIS_MATRIX_INSIDE_X=1
  exec bash "$with_xvfb" --window-manager 1024x768 bash "$0" "$@"
fi
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }

work=$(mktemp -d)
chmod 755 "$work"
viewer_pid=
cleanup() {
  [[ -n $viewer_pid ]] && kill -KILL "$viewer_pid" 2>/dev/null
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../e2e/helpers.sh"
report=fail_later

read_extensions "$file_types"

# The program is copied so that its configuration file lands beside it; HOME and the XDG
# folders are the test's own, so anything else the viewer wrote would show.
bin="$work/bin"
mkdir -p "$bin" "$work/home"
cp "$program" "$bin/kadris"
config="$bin/Кадрис.кфг"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
: >"$work/stderr"

window=
title=
read_title() { title=$(xdotool getwindowname "$window" 2>/dev/null); }
title_differs_from() { read_title && [[ $title != "$1" ]]; }
title_shows() { read_title && [[ $title == *"$1"* ]]; }

# start_on LABEL [ARG]: starts the viewer (as another user when $viewer_runner says so) for
# the case LABEL, and reads its title.
start_on() {
  label=$1
  shift
  start_viewer "$@" && read_title
}

# press_right LABEL: a real Right key press must change the title.
press_right() {
  local before=$title
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key Right
  wait_for 10 title_differs_from "$before" || { fail_later "$1: Right left the title at '$before'"; return 1; }
}

# Everything but the program's own folder (where the configuration file is replaced),
# the runtime folder and the test's log.
snapshot() {
  find "$work" -path "$bin" -prune -o -path "$XDG_RUNTIME_DIR" -prune -o -path "$work/stderr" -prune \
    -o -printf '%p %y %s %m %T@\n' | LC_ALL=C sort
}
wrote_only_configuration() {
  local after
  after=$(snapshot)
  [[ $after == "$1" ]] ||
    fail_later "$2: the viewer wrote outside its configuration file: $(diff <(echo "$1") <(echo "$after") | head -5)"
  [[ $(ls -A "$bin") == $'kadris\nКадрис.кфг' ]] || fail_later "$2: beside the program: $(ls -A "$bin" | tr '\n' ' ')"
}

# answers_keys LABEL: with no list to step through, "2" (Экран х2) still resizes the window.
window_width() { xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^WIDTH=//p'; }
width_differs_from() { [[ $(window_width) != "$1" ]]; }
answers_keys() {
  local before
  before=$(window_width)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key 2
  wait_for 10 width_differs_from "$before" || fail_later "$1: the window does not answer keys"
}

write_config "$config" "Запуск недавнего файла=0"

# walk LABEL FILE: starts on FILE; each Right shows a new title, round the whole list.
walk() {
  start_on "$1" "$2" || return
  local count=${title#*/}
  count=${count%% *}
  local seen=1
  while [[ $seen -le $count ]] && press_right "$1, step $seen"; do seen=$((seen + 1)); done
  [[ $seen -gt $count ]] && echo "ok: $1: Right walked all $count entries and came round"
  stop_viewer
}

case $rows in
  sizes)
    # One good picture among every unlucky size of every extension.
    make_sizes "$work/pictures" "${extensions[@]}"
    head -c 6912 /dev/urandom >"$work/pictures/0good.scr"
    before=$(snapshot)
    walk "every size of every extension" "$work/pictures/0good.scr"
    wrote_only_configuration "$before" "every size of every extension"
    ;;
  special)
    # Stepping never stops at a FIFO or a device link.
    mkdir -p "$work/pictures"
    for name in a c e; do head -c 6912 /dev/urandom >"$work/pictures/$name.scr"; done
    mkfifo "$work/pictures/b.scr"
    ln -s /dev/zero "$work/pictures/d.scr"
    before=$(snapshot)
    walk "special files in the folder" "$work/pictures/a.scr"
    wrote_only_configuration "$before" "special files in the folder"
    ;;
  no-file)
    # Nor at a directory or a dangling link named like a picture.
    mkdir -p "$work/pictures"
    for name in a c e; do head -c 6912 /dev/urandom >"$work/pictures/$name.scr"; done
    mkdir "$work/pictures/b.scr"
    ln -s "$work/pictures/nowhere.scr" "$work/pictures/d.scr"
    before=$(snapshot)
    walk "a directory and a dangling link in the folder" "$work/pictures/a.scr"
    wrote_only_configuration "$before" "a directory and a dangling link in the folder"
    ;;
  command-line)
    make_special "$work/pictures"
    head -c 6912 /dev/urandom >"$work/pictures/good.scr"
    long="$work/deep"
    while [[ ${#long} -le 4200 ]]; do long="$long/$(printf 'd%.0s' {1..200})"; done
    ( mkdir -p "$long" 2>/dev/null )
    before=$(snapshot)
    for start in fifo.scr device.scr folder.scr dangling.scr "$long/x.scr" "$long"; do
      [[ $start == /* ]] || start="$work/pictures/$start"
      label="started on ${start: -40}"
      start_on "$label" "$start" || continue
      # A directory or a path too long to reach shows no list: the window still answers.
      if [[ $title == *" : "* ]]; then press_right "$label"; else answers_keys "$label"; fi
      stop_viewer
    done
    wrote_only_configuration "$before" "started on special files"
    echo "ok: started on a FIFO, a device link, a directory, a dangling link, paths over 4,095 bytes"
    ;;
  names)
    names="$work/names"
    make_hostile_names "$names"
    # And a name of 255 bytes, the most a folder entry holds.
    long_name="$(printf 'n%.0s' {1..251}).scr"
    head -c 6912 /dev/urandom >"$names/$long_name"
    before=$(snapshot)
    for name in "${hostile_names[@]}" "$long_name"; do
      start_on "name $(printf '%q' "${name:0:40}")" "$names/$name" || continue
      press_right "$label"
      stop_viewer
    done
    walk "hostile names" "$names/co:lon.scr"
    wrote_only_configuration "$before" "hostile names"
    echo "ok: names with a line break, backslash, colon, invalid UTF-8, blanks, dash, star, 255 bytes"
    ;;
  slide-show)
    show="$work/show"
    mkdir -p "$show"
    for name in A B C D; do head -c 6912 /dev/urandom >"$show/$name.SCR"; done
    chmod 000 "$show/B.SCR"
    write_config "$config" "Запуск недавнего файла=1" "Недавний файл=$show/A.SCR" "Показ слайдов=1" "Интервал слайдов=1"
    unprivileged=1
    if [[ $(id -u) -eq 0 ]]; then
      if setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
        chown -R nobody "$bin" "$work/home"
        # The sanitizers' suppression file may sit where nobody cannot read it.
        lsan_options=${LSAN_OPTIONS:-}
        if [[ $lsan_options =~ suppressions=([^:]*) ]]; then
          cp "${BASH_REMATCH[1]}" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
          lsan_options=${lsan_options/${BASH_REMATCH[1]}/$work/lsan.supp}
        fi
        viewer_runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env
                 env DISPLAY="$DISPLAY" LC_ALL="${LC_ALL:-C.UTF-8}" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
                 XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" XDG_DATA_HOME="$XDG_DATA_HOME"
                 ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="$lsan_options" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")
      else
        unprivileged=0
      fi
    fi
    if [[ $unprivileged -eq 0 ]]; then
      echo "SKIP: a mode-000 file is readable to root, and setpriv could not drop to nobody"
      exit 77
    fi
    before=$(snapshot)
    start_on "slide show" && {
      wait_for 10 title_shows "C.SCR" || fail_later "slide show stopped at the unreadable file: '$title'"
      grep -q "B.SCR" "$work/stderr" || fail_later "the unreadable file was not reported on standard error"
      echo "ok: the slide show passes an unreadable file and says so"

      wait_for 10 title_shows "A.SCR"
      mv "$show/C.SCR" "$show/E.SCR"
      rm -f "$show/D.SCR"
      before=$(snapshot)
      wait_for 15 title_shows "E.SCR" || fail_later "the renamed file never came: '$title'"
      # Five steps of the show, each seen as a new title: none lands on a file that is gone.
      for _ in 1 2 3 4 5; do
        wait_for 10 title_differs_from "$title" || { fail_later "the slide show stopped at '$title'"; break; }
        [[ $title == *D.SCR* || $title == *C.SCR* ]] && fail_later "shows a file that is gone: '$title'"
      done
      press_right "slide show after renames"
      echo "ok: files renamed and deleted under the slide show"
      stop_viewer
    }
    wrote_only_configuration "$before" "slide show"
    ;;
  *)
    echo "unknown rows: $rows" >&2
    exit 2
    ;;
esac

end_of_failures
echo "viewer matrix: all rows passed"
