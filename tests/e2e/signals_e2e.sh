#!/usr/bin/env bash
# The viewer and the signals it starts with or meets: HUP under nohup and INT in a job a
# shell started in the background stay ignored, as they were when it started; a write past
# `ulimit -f` is a save that failed and is reported, not the end of the program.
# Usage: signals_e2e.sh <path of the built kadris>
set -euo pipefail

program=$1
source "$(dirname "$0")/helpers.sh"
run_in_own_x_server 1024x768 "$@"
make_work

prepare_viewer "$program"
window=
title_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
gone() { ! kill -0 "$viewer_pid" 2>/dev/null; }

# Steps with a real key and waits for the title: a signal the viewer had taken before it
# would have closed the window first.
step_to() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$1"
  wait_for 10 title_is "$2" || fail "$1 did not step to '$2': title '$(xdotool getwindowname "$window")'"
}

# SIGNAL and how the viewer is started with it ignored.
while read -r signal how; do
  configure
  case $how in
    nohup)
      nohup "$work/bin/kadris" </dev/null >/dev/null 2>"$work/stderr" &
      viewer_pid=$!
      ;;
    background)
      # A shell without job control starts its background jobs with SIGINT ignored.
      viewer_pid=$(bash -c '"$0" </dev/null >/dev/null 2>"$1" & echo $!' "$work/bin/kadris" "$work/stderr")
      ;;
  esac
  wait_for 10 find_window || fail "$how: no window appeared"
  wait_for 10 title_is "Кадрис : 1/2  A.SCR" || fail "$how: title '$(xdotool getwindowname "$window")'"
  kill -"$signal" "$viewer_pid"
  step_to Right "Кадрис : 2/2  B.SCR"
  step_to Left "Кадрис : 1/2  A.SCR"
  kill -0 "$viewer_pid" 2>/dev/null || fail "$how: SIG$signal ended the viewer"
  kill -TERM "$viewer_pid"
  wait_for 10 gone || fail "$how: SIGTERM did not end the viewer"
  viewer_pid=
  echo "ok: SIG$signal, ignored at the start ($how), stays ignored"
done <<'CASES'
HUP nohup
INT background
CASES

# No byte may be written to any file; the close's save fails with its line on standard
# error (a pipe, which the limit does not bind), and the viewer ends as a close ends it.
configure
mkfifo "$work/stderr-pipe"
cat <"$work/stderr-pipe" >"$work/stderr" &
(ulimit -f 0 && exec "$work/bin/kadris" "$pictures/B.SCR") 2>"$work/stderr-pipe" &
viewer_pid=$!
wait_for 10 find_window || fail "size limit: no window appeared"
wait_for 10 title_is "Кадрис : 2/2  B.SCR" || fail "size limit: title '$(xdotool getwindowname "$window")'"
before=$(md5sum <"$config")
kill -TERM "$viewer_pid"
status=0
wait "$viewer_pid" || status=$?
viewer_pid=
[[ $status == 0 ]] || fail "exit status $status after a save past the size limit"
wait
grep -qx "kadris: $config: cannot write the settings: File too large" "$work/stderr" || fail "no line for the failed save"
[[ $(md5sum <"$config") == "$before" ]] || fail "the settings file changed"
[[ -z $(find "$work/bin" -name '.*') ]] || fail "left behind: $(find "$work/bin" -name '.*')"
echo "ok: a save past the size limit is reported and the viewer closes as usual"
