#!/usr/bin/env bash
# Runs a command in an X server of its own and returns the command's status. Xvfb picks a
# free display number itself and reports it (-displayfd), so servers started at the same
# moment by tests running side by side never race for one number, as `xvfb-run -a` can.
# -noreset keeps the server up between clients: a reset when the last one leaves would
# refuse the next program that connects in that moment.
# Usage: with_xvfb.sh WIDTHxHEIGHT COMMAND...   (exit 77 when Xvfb is not installed)
set -euo pipefail

size=$1
shift
if ! command -v Xvfb > /dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi

announced=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3> "$announced" 2> /dev/null &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -f "$announced"' EXIT

for _ in $(seq 200); do
  [[ -s "$announced" ]] && break
  kill -0 "$server" 2> /dev/null || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$announced")
[[ -n "$display" ]] || { echo "FAIL: Xvfb named no display" >&2; exit 1; }

# Window titles are UTF-8; xdotool reads and matches them in the locale's encoding, so the
# tests run in a UTF-8 locale whatever the caller's is (C.UTF-8 is always there).
status=0
DISPLAY=":$display" LC_ALL=C.UTF-8 "$@" || status=$?
exit "$status"
