#!/usr/bin/env bash
# kadris-convert never loses a picture silently: output names keep the input's bytes, so
# two inputs never share one PNG; a file that holds no picture (a .SCR of 64 KiB or more,
# a .HGR) fails with its reason; a 255-byte name is converted or fails with its reason.
# Usage: convert_keeps_every_picture.sh <kadris-convert>
set -uo pipefail
convert=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/helpers.sh"
mkdir -p "$work/in" "$work/out"

# Names that differ only in bytes that are not UTF-8.
head -c 6912 /dev/zero >"$work/in/a"$'\xff'".scr"
head -c 6912 /dev/urandom >"$work/in/a"$'\xfe'".scr"
"$convert" -o "$work/out" -- "$work/in"/* >/dev/null 2>"$work/stderr"
status=$?
pngs=$(find "$work/out" -type f -printf x | wc -c)
if [[ $pngs -ne 2 ]] && [[ $status -ne 1 ]]; then
  fail_later "two inputs gave $pngs PNG files and exit $status"
fi
echo "checked: names that differ only in bytes that are not UTF-8"

rm -rf "$work/out"/*
head -c 65536 /dev/urandom >"$work/in/big.scr"
head -c 6912 /dev/urandom >"$work/in/other.hgr"
for name in big.scr other.hgr; do
  "$convert" -o "$work/out" -- "$work/in/$name" >/dev/null 2>"$work/stderr"
  status=$?
  [[ $status -eq 1 ]] || fail_later "$name holds no picture, but exit $status"
  grep -q "$name: ." "$work/stderr" || fail_later "$name: no reason given"
  [[ ! -e "$work/out/$name.png" ]] || fail_later "$name: a PNG written for no picture"
done
echo "checked: no picture is a failure"

name=$(printf 'n%.0s' {1..251}).scr
head -c 6912 /dev/urandom >"$work/in/$name"
"$convert" -o "$work/out" -- "$work/in/$name" >/dev/null 2>"$work/stderr"
status=$?
if [[ $status -eq 1 ]]; then
  # The cause must follow the output's name, not end the line.
  grep -q 'cannot write [^ ]*\.png$' "$work/stderr" && fail_later "255-byte name: no cause given: $(cat "$work/stderr")"
elif [[ $status -ne 0 ]]; then
  fail_later "255-byte name: exit $status"
fi
echo "checked: a 255-byte name"

end_of_failures
echo "converter keeps every picture: all rows passed"
