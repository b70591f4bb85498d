#!/usr/bin/env bash
# kadris-convert as a command: usage errors exit 2; bad files are reported at once, never
# waited on, and the rest are converted (exit 1).
set -u
convert=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/../e2e/helpers.sh"

"$convert" >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "no file should exit 2"
"$convert" --bogus a.scr >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "unknown option should exit 2"
"$convert" -o >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "-o without DIR should exit 2"
# A screen is counted from 1, and -a and -n exclude each other.
for options in "-n" "-n 0" "-n -1" "-n x" "-n 2x" "--screen" "-a -n 2" "-n 2 --all-screens" "-n 1 -n 2"; do
  # shellcheck disable=SC2086 # the options are meant to split
  "$convert" $options a.tap >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "$options should exit 2"
done

head -c 6912 /dev/zero >"$dir/good.scr"
mkfifo "$dir/pipe.scr"
mkdir "$dir/folder.scr"
start=$(date +%s%N)
timeout 5 "$convert" -o "$dir" "$dir/pipe.scr" "$dir/folder.scr" "$dir/missing.scr" "$dir/good.scr" 2>"$dir/errors"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[[ $status -eq 1 ]] || fail "bad files should exit 1, got $status"
(( elapsed_ms < 1000 )) || fail "bad files took ${elapsed_ms} ms"
[[ $(wc -l <"$dir/errors") -eq 3 ]] || fail "expected three error lines: $(cat "$dir/errors")"
[[ -s "$dir/good.scr.png" ]] || fail "the good file was not converted"

# Names are bytes: a\xff and a\xfe stay two PNGs; a third "a\xff.scr" from another folder
# would overwrite the first and is refused. A file name starting with '-' follows "--".
mkdir "$dir/names" "$dir/other" "$dir/out"
head -c 6912 /dev/zero >"$dir/names/a"$'\xff'".scr"
head -c 6912 /dev/zero >"$dir/names/a"$'\xfe'".scr"
head -c 6912 /dev/zero >"$dir/other/a"$'\xff'".scr"
head -c 6912 /dev/zero >"$dir/names/-dash.scr"
"$convert" -o "$dir/out" "$dir/names/a"$'\xff'".scr" "$dir/names/a"$'\xfe'".scr" "$dir/other/a"$'\xff'".scr" \
  2>"$dir/errors"
[[ $? -eq 1 ]] || fail "a second file for one PNG should exit 1"
[[ $(wc -l <"$dir/errors") -eq 1 ]] || fail "expected one error line: $(cat "$dir/errors")"
[[ -s "$dir/out/a"$'\xff'".scr.png" && -s "$dir/out/a"$'\xfe'".scr.png" ]] || fail "names not kept byte for byte"
(cd "$dir/names" && "$convert" -o "$dir/out" -- -dash.scr) || fail "-- then a name starting with '-'"
[[ -s "$dir/out/-dash.scr.png" ]] || fail "-dash.scr was not converted"

# A tape of three screens, blocks of a 6912-byte screen between the flag and the checksum.
block() { printf '\x02\x1b\xff'; head -c 6912 /dev/zero; printf '\xff'; }
{ block; block; block; } >"$dir/three.tap"
mkdir "$dir/screens"
"$convert" -o "$dir/screens" --all-screens "$dir/three.tap" || fail "--all-screens"
"$convert" -o "$dir/screens" --screen 2 "$dir/three.tap" || fail "--screen 2"
"$convert" -o "$dir/screens" -n 4 "$dir/three.tap" 2>"$dir/errors"
[[ $? -eq 1 ]] || fail "-n 4 of three screens should exit 1"
[[ $(cat "$dir/errors") == "kadris-convert: $dir/three.tap: holds no screen 4, only 3" ]] || fail "-n 4: $(cat "$dir/errors")"
[[ $(ls "$dir/screens" | tr '\n' ' ') == "three.tap.1.png three.tap.2.png three.tap.3.png " ]] ||
  fail "screens written: $(ls "$dir/screens")"
[[ $("$convert" --info "$dir/three.tap" | wc -l) -eq 3 ]] || fail "--info should list three screens"
[[ $("$convert" --info -n 3 "$dir/three.tap") == "$dir/three.tap: screen 3/3: mode 0, border 0,0,0, 256x192" ]] ||
  fail "--info -n 3: $("$convert" --info -n 3 "$dir/three.tap")"

out=$("$convert" --info "$dir/good.scr") || fail "--info failed"
[[ "$out" == "$dir/good.scr: mode 0, border 0,0,0, 256x192" ]] || fail "--info printed: $out"
echo "convert CLI: all checks passed"
