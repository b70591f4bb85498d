#!/usr/bin/env bash
# --help and --version of every program: usage on standard output, exit 0, no window (no
# display is given), nothing written; an unknown option: usage on standard error, exit 2.
# Usage: program_help_test.sh PROGRAM...
set -uo pipefail
source "$(dirname "$0")/common.sh"

for program in "$@"; do
  name=$(basename "$program")
  for option in --help --version; do
    rm -rf "$work/cwd" && mkdir "$work/cwd"
    (cd "$work/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" \
      >"$work/out" 2>"$work/err")
    status=$?
    [[ $status -eq 0 ]] || fail "$name $option exited $status: $(cat "$work/err")"
    [[ -s "$work/out" && ! -s "$work/err" ]] || fail "$name $option: stdout '$(cat "$work/out")' stderr '$(cat "$work/err")'"
    [[ -z $(ls -A "$work/cwd") ]] || fail "$name $option wrote $(ls -A "$work/cwd")"
  done
  grep -q "^usage: $name" <(env -u DISPLAY "$program" --help) || fail "$name --help shows no usage"
  [[ $(env -u DISPLAY "$program" --version) =~ ^$name\ [0-9]+\.[0-9]+ ]] || fail "$name --version"

  (cd "$work/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY "$program" --no-such-option >"$work/out" 2>"$work/err")
  status=$?
  [[ $status -eq 2 ]] || fail "$name --no-such-option exited $status"
  [[ ! -s "$work/out" ]] && grep -q "^usage: $name" "$work/err" || fail "$name --no-such-option: no usage on stderr"
  [[ -z $(ls -A "$work/cwd") ]] || fail "$name --no-such-option wrote $(ls -A "$work/cwd")"
done

# The viewer leaves Qt's own options, and their values, to Qt: with -platform offscreen it
# runs without a display until it is told to close.
for program in "$@"; do
  [[ $(basename "$program") == kadris ]] || continue
  [[ $(env -u DISPLAY "$program" -platform offscreen -style=fusion -reverse --version) =~ ^kadris\  ]] ||
    fail "kadris refuses Qt's options before --version"
  mkdir -p "$work/viewer" && cp "$program" "$work/viewer/kadris"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$work/viewer/kadris" -platform offscreen \
    >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 124 ]] || fail "kadris -platform offscreen without a display exited $status: $(cat "$work/err")"

  # Without a display, and none chosen: one line that says so and names the converter,
  # exit 1, and no settings file made.
  head -c 6912 /dev/zero >"$work/pic.scr"
  mkdir -p "$work/headless" && cp "$program" "$work/headless/kadris"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/headless/kadris" "$work/pic.scr" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status -eq 1 ]] || fail "kadris FILE without a display exited $status: $(cat "$work/err")"
  [[ ! -s "$work/out" && $(wc -l <"$work/err") -eq 1 ]] || fail "kadris without a display: $(cat "$work/err")"
  grep -q '^kadris: no display.*kadris-convert' "$work/err" || fail "kadris without a display: $(cat "$work/err")"
  [[ $(ls -A "$work/headless") == kadris ]] || fail "kadris without a display wrote $(ls -A "$work/headless")"
done
echo "help: all checks passed"
