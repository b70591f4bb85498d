#!/usr/bin/env bash
# The viewer in a Wayland session: weston, headless, with Xwayland. Where an X display
# exists beside the Wayland one, the viewer runs through Xwayland, since it places and
# centres its own window: there it maps, steps to the next picture on a Right key, and ends
# with status 0 on SIGTERM. With QT_QPA_PLATFORM=wayland it runs natively, and weston's
# scene graph shows its top-level window with the desktop entry's application id.
# Usage: wayland_e2e.sh <path of the built kadris>
set -uo pipefail
program=$1
for needed in weston weston-debug Xwayland xdotool; do
  command -v $needed >/dev/null || { echo "SKIP: $needed is not installed"; exit 77; }
done

work=$(mktemp -d)
weston_pid=
viewer_pid=
cleanup() {
  [[ -n $viewer_pid ]] && kill -KILL "$viewer_pid" 2>/dev/null
  [[ -n $weston_pid ]] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../e2e/helpers.sh"

# The compositor's own runtime folder and socket, so that nothing of a desktop around the
# test is used; --debug lets weston-debug read the scene graph. The session says it is a
# Wayland one, as a desktop's does: Qt would then choose Wayland by itself.
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=kadris-test XDG_SESSION_TYPE=wayland
mkdir -m 0700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --xwayland --socket="$WAYLAND_DISPLAY" --debug \
  --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
x_display() { DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null); [[ -n $DISPLAY ]]; }
wait_for 10 x_display || { cat "$work/weston.log" >&2; fail "weston did not start Xwayland"; }
export DISPLAY
echo "weston on $WAYLAND_DISPLAY, Xwayland on $DISPLAY"

prepare_viewer "$program"

# Through Xwayland: Qt left to choose, as on a desktop.
viewer_runner=(env -u QT_QPA_PLATFORM)
window=
start_viewer "$pictures/A.SCR"
wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "title '$(title)'"
xdotool key --window "$window" Right 2>/dev/null
wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "Right did not step: title '$(title)'"
stop_viewer
echo "ok: through Xwayland the viewer maps, steps on Right and ends on SIGTERM"

# Natively: no X window to wait for.
viewer_runner=(env -u QT_QPA_PLATFORM -u DISPLAY QT_QPA_PLATFORM=wayland)
launch_viewer "$pictures/A.SCR"
toplevel() {
  weston-debug scene-graph 2>/dev/null | grep -q "role xdg_toplevel, PID $viewer_pid, .* top-level window 'Кадрис : 1/2  A.SCR' of kadris,"
}
wait_for 10 toplevel || { weston-debug scene-graph 2>&1 | grep View >&2; fail "no top-level window of the viewer in weston's scene graph"; }
stop_viewer
echo "ok: natively on Wayland its top-level window appears"
