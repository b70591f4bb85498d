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

# Sets $window to the viewer's window once it is visible.
find_window() {
  window=$(xdotool search --onlyvisible --name '^Кадрис' 2> /dev/null | head -1)
  [[ -n $window ]]
}
