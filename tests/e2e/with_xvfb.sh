#!/usr/bin/env bash
# Runs a command in an X server of its own and returns the command's status. Xvfb picks a
# free display number itself and reports it (-displayfd), so servers started at the same
# moment by tests running side by side never race for one number, as `xvfb-run -a` can.
# -noreset keeps the server up between clients: a reset when the last one leaves would
# refuse the next program that connects in that moment.
# With --window-manager, openbox manages the server's windows (draws their frames, places
# them) before the command starts, as on a user's desktop.
# Usage: with_xvfb.sh [--window-manager] WIDTHxHEIGHT COMMAND...
#        (exit 77 when Xvfb, or the window manager asked for, is not installed)
set -euo pipefail

manager=
if [[ $1 == --window-manager ]]; then
  manager=openbox
  shift
fi
size=$1
shift
if ! command -v Xvfb > /dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
if [[ -n $manager ]] && ! command -v "$manager" > /dev/null; then
  echo "SKIP: $manager is not installed"
  exit 77
fi

announced=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3> "$announced" 2> /dev/null &
server=$!
wm=
wm_home=
stop() {
  if [[ -n $wm ]]; then
    kill "$wm" 2> /dev/null
    wait "$wm" 2> /dev/null
  fi
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  rm -f "$announced"
  if [[ -n $wm_home ]]; then rm -rf "$wm_home"; fi
}
trap stop EXIT

for _ in $(seq 200); do
  [[ -s "$announced" ]] && break
  kill -0 "$server" 2> /dev/null || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$announced")
[[ -n "$display" ]] || { echo "FAIL: Xvfb named no display" >&2; exit 1; }

if [[ -n $manager ]]; then
  # A private configuration: no user's openbox settings, and no session directory needed.
  wm_home=$(mktemp -d)
  DISPLAY=":$display" HOME="$wm_home" "$manager" --sm-disable > /dev/null 2>&1 &
  wm=$!
  # It manages windows once it has named its check window on the root window.
  managing() {
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
  }
  for _ in $(seq 200); do
    managing && break
    kill -0 "$wm" 2> /dev/null || { echo "FAIL: $manager did not start" >&2; exit 1; }
    sleep 0.05
  done
  managing || { echo "FAIL: $manager does not manage windows" >&2; exit 1; }
fi

# Window titles are UTF-8; xdotool reads and matches them in the locale's encoding, so the
# tests run in a UTF-8 locale whatever the caller's is (C.UTF-8 is always there).
status=0
DISPLAY=":$display" LC_ALL=C.UTF-8 "$@" || status=$?
exit "$status"
