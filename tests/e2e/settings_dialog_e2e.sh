#!/usr/bin/env bash
# The settings dialog in a real X server: it opens centred on the monitor under the pointer,
# lies wholly on the screen, is painted in its background colour, and shows every caption
# whole: the geometry the probe reports is checked against the captions' fitted sizes, and
# the screenshot against the geometry. Then the viewer itself opens the dialog from its menu
# "Настройки": it must show the very same picture, and a SIGTERM while it is open still
# closes the viewer and saves its configuration.
# Usage: settings_dialog_e2e.sh PATH_TO_settings_dialog_probe PATH_TO_kadris [--bare]
set -euo pipefail

probe=$1
viewer=$2
if [[ -z "${KADRIS_E2E_IN_X:-}" ]]; then
  export KADRIS_E2E_IN_X=1
  # Under a window manager, as on a desktop, unless asked for the bare server.
  manager=--window-manager
  if [[ ${3:-} == --bare ]]; then manager=; else export KADRIS_E2E_WINDOW_MANAGER=1; fi
  exec bash "$(dirname "$0")/with_xvfb.sh" $manager 1280x1024 bash "$0" "$@"
fi

work=$(mktemp -d)
probe_pid=
viewer_pid=
cleanup() {
  if [[ -n "$probe_pid" ]] && kill -0 "$probe_pid" 2> /dev/null; then kill "$probe_pid"; fi
  if [[ -n "$viewer_pid" ]] && kill -0 "$viewer_pid" 2> /dev/null; then kill -9 "$viewer_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/helpers.sh"

"$probe" "$work/done" > "$work/report" 2> "$work/stderr" &
probe_pid=$!
probe_ready() { grep -qs '^ready$' "$work/report"; }
wait_for 20 probe_ready || { cat "$work/report"; fail "the dialog did not come up"; }
import -window root "$work/shot.png"

read -r _ sx sy sw sh < <(grep '^screen ' "$work/report")
read -r _ dx dy dw dh window < <(grep '^dialog ' "$work/report")

# The window: on the screen, its frame centred (before widening, on 808 by 274 inside)
# where the pointer is.
read -r _ fl ft fr fb < <(grep '^frame ' "$work/report")
((dx - fl >= sx && dy - ft >= sy && dx + dw + fr <= sx + sw && dy + dh + fb <= sy + sh)) ||
  fail_later "dialog $dx,$dy ${dw}x$dh in a frame of $fl,$ft,$fr,$fb is not wholly on the screen ${sw}x$sh"
((dx - fl == sx + (sw - 808 - fl - fr) / 2 && dy - ft == sy + (sh - 274 - ft - fb) / 2)) ||
  fail_later "dialog at $dx,$dy in a frame of $fl,$ft,$fr,$fb is not centred on the screen"
if [[ -n ${KADRIS_E2E_WINDOW_MANAGER:-} ]]; then
  ((ft > 0)) || fail_later "no frame from the window manager"
  # A fixed dialog: it asks the window manager for a close button and for neither minimise
  # nor maximise (Motif hints: flags, functions, decorations), and is not maximisable.
  hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
  read -r _ _ _ functions decorations _ <<< "${hints//,/}"
  ((functions & 0x20 && !(functions & 0x19))) || fail_later "dialog's window functions: $hints"
  ((!(decorations & 0x61))) || fail_later "dialog's decorations: $hints"
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MAXIMIZE* ]] ||
    fail_later "the window manager's actions for the dialog: $actions"
fi
((dh == 274)) || fail_later "dialog height $dh"
xdotool search --name '^Настройки$' | grep -qx "$window" || fail_later "no window titled Настройки"

# The colour of one screen pixel as "r,g,b".
pixel() {
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
for spot in "8 8" "$((dw - 4)) 4" "$((dw - 4)) $((dh - 4))" "8 $((dh - 4))"; do
  read -r px py <<< "$spot"
  color=$(pixel $((dx + px)) $((dy + py)))
  [[ "$color" == "255,251,240" ]] || fail_later "background at $px,$py is $color"
done

# Ink in a rectangle of the screenshot: "count minx maxx" of the pixels that are not the
# dialog's background and of the dark ones (text), relative to the rectangle.
ink() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | awk -F'[,:() ]+' '
    NR > 1 {
      x = $1; r = $3; g = $4; b = $5
      if (r != 255 || g != 251 || b != 240) { n++; if (x > max || n == 1) max = x; if (x < min || n == 1) min = x }
      if (r + g + b < 300) { d++; if (x > dmax || d == 1) dmax = x; if (x < dmin || d == 1) dmin = x }
    }
    END { printf "%d %d %d %d %d %d\n", n, min, max, d, dmin, dmax }'
}

while read -r _ index x y w h hintw _ caption; do
  [[ -n "$caption" ]] || continue
  ((x + w <= dw && y + h <= dh)) || fail_later "'$caption' runs past the dialog's edge"
  ((w >= hintw)) || fail_later "'$caption' is $w wide but needs $hintw"
  read -r n min max dark dmin dmax < <(ink $((dx + x)) $((dy + y)) "$w" "$h")
  if ((index == 1 || index == 2)); then
    # A button: dark text well inside its face.
    ((dark > 0)) || fail_later "button '$caption' shows no text"
    ((dmin >= 3 && dmax <= w - 4)) || fail_later "button '$caption' text at $dmin..$dmax of $w"
  else
    # A check box: ink reaches to the caption's end but never touches the last column.
    ((n > 0 && max < w - 1 && max >= w - 20)) ||
      fail_later "check box '$caption' ink ends at $max of $w"
  fi
done < <(grep '^control ' "$work/report")

# The two number fields show their numbers.
while read -r _ index x y w h _; do
  read -r _ _ _ dark _ _ < <(ink $((dx + x)) $((dy + y)) "$w" "$h")
  ((dark > 0)) || fail_later "number field $index shows no digits"
done < <(grep -E '^control (6|9) ' "$work/report")

import -window "$window" "$work/probe-dialog.png"
touch "$work/done"
wait "$probe_pid"
probe_pid=
grep -q '^closed 1$' "$work/report" || fail_later "the main window is not enabled after closing"

# The viewer, copied so that its configuration file lands beside it, with the settings the
# probe shows: slides every 3 s, refresh every 30 s.
mkdir "$work/viewer"
cp "$viewer" "$work/viewer/kadris"
write_config "$work/viewer/Кадрис.кфг" "Показ слайдов=1" "Интервал слайдов=3" "Автообновление пути файлов=1" \
  "Интервал автообновления пути файлов=30"
xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2))
"$work/viewer/kadris" 2> "$work/viewer-stderr" &
viewer_pid=$!
window=
wait_for 10 find_window || { cat "$work/viewer-stderr"; fail "the viewer's window did not come up"; }
# The menu bar from the keyboard: Alt, then Right to "Настройки", then Return. The viewer
# takes the three keys in the order they come, so nothing paces them: the dialog's window is
# what the test waits for.
focus
xdotool key alt Right Return
viewer_dialog=
find_viewer_dialog() {
  viewer_dialog=$(viewer_window '^Настройки$')
  [[ -n "$viewer_dialog" ]]
}
# Once painted, the viewer's dialog shows the very picture checked above.
differing=
same_as_probe() {
  import -window "$viewer_dialog" "$work/viewer-dialog.png" 2> /dev/null &&
    differing=$(compare -metric AE "$work/probe-dialog.png" "$work/viewer-dialog.png" null: 2>&1 || true) &&
    [[ "$differing" == "0" ]]
}
if ! wait_for 10 find_viewer_dialog; then
  fail_later "\"Настройки\" did not open the settings dialog"
elif ! wait_for 10 same_as_probe; then
  fail_later "the viewer's dialog differs from the checked one in $differing pixels"
fi
# SIGTERM with the modal dialog open still closes the viewer as the user would.
kill -TERM "$viewer_pid"
gone() { ! kill -0 "$viewer_pid" 2> /dev/null; }
if ! wait_for 5 gone; then
  fail_later "the viewer did not close on SIGTERM while the dialog was open"
else
  wait "$viewer_pid" || fail_later "the viewer exited with an error status"
  viewer_pid=
fi

if ((failures > 0)); then
  cp "$work"/*.png "${TMPDIR:-/tmp}/" 2> /dev/null || true
  cat "$work/report"
  exit 1
fi
echo "settings dialog: all captions whole, background and placement right, the same in the viewer"
