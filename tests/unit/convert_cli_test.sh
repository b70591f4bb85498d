#!/usr/bin/env bash
# kadris-convert as a command: usage errors exit 2; bad files are reported at once, never
# waited on, and the rest are converted (exit 1). It and kadris-samples write through no
# link planted at an output name.
set -u
convert=$1
samples=$2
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
# A name holding a newline stays on its one line, the newline written as \n.
cp "$dir/good.scr" "$dir/two"$'\n'"lines.scr"
out=$("$convert" --info "$dir/two"$'\n'"lines.scr") || fail "--info failed on a newline"
[[ "$out" == "$dir/two\\nlines.scr: mode 0, border 0,0,0, 256x192" ]] || fail "--info printed: $out"
# A folder is named as one, whatever its name.
mkdir "$dir/pictures"
"$convert" -o "$dir/out" "$dir/pictures" 2>"$dir/errors"
[[ $? -eq 1 && $(cat "$dir/errors") == "kadris-convert: $dir/pictures: is a directory" ]] ||
  fail "a folder: $(cat "$dir/errors")"
# Links at output names, as another user might plant them in a shared folder: the picture
# linked to its own PNG name, a link to someone's file, a link to nowhere. Each is refused,
# nothing behind a link changes or appears, and the next file is still converted.
mkdir "$dir/shared"
cd "$dir/shared" || fail "cd"
head -c 6912 /dev/zero >pic.scr
head -c 6912 /dev/zero >b.scr
head -c 6912 /dev/zero >c.scr
head -c 6912 /dev/zero >d.scr
echo "their file" >theirs
ln -s pic.scr pic.scr.png
ln -s theirs b.scr.png
ln -s created-by-the-link c.scr.png
"$convert" pic.scr b.scr c.scr d.scr 2>"$dir/errors"
[[ $? -eq 1 ]] || fail "links at output names should exit 1"
grep -qx "kadris-convert: pic.scr: ./pic.scr.png: is a symbolic link" "$dir/errors" || fail "$(cat "$dir/errors")"
grep -qx "kadris-convert: b.scr: ./b.scr.png: is a symbolic link" "$dir/errors" || fail "$(cat "$dir/errors")"
grep -qx "kadris-convert: c.scr: ./c.scr.png: is a dangling symbolic link" "$dir/errors" || fail "$(cat "$dir/errors")"
[[ $(stat -c %s pic.scr) -eq 6912 && $(cat theirs) == "their file" && ! -e created-by-the-link ]] ||
  fail "a file behind a link was written"
[[ -s d.scr.png ]] || fail "the file after the links was not converted"
ln -s nowhere dangling-folder
"$convert" -o dangling-folder pic.scr 2>"$dir/errors"
[[ $? -eq 1 ]] || fail "a dangling -o link should exit 1"
grep -qx "kadris-convert: dangling-folder: is a dangling symbolic link" "$dir/errors" || fail "$(cat "$dir/errors")"
[[ ! -e nowhere ]] || fail "the dangling -o link's target was created"

# Past the file size limit (`ulimit -f`, with the shell's SIGXFSZ that would end the
# program mid-write) each PNG fails with its name and reason, and the run goes on.
(ulimit -f 0 && exec "$convert" -o "$dir/limited" b.scr d.scr) 2>&1 | cat >"$dir/errors"
status=${PIPESTATUS[0]}
[[ $status -eq 1 ]] || fail "a write past the size limit should exit 1, got $status"
for name in b.scr d.scr; do
  grep -qx "kadris-convert: $name: $dir/limited/$name.png: File too large" "$dir/errors" || fail "$(cat "$dir/errors")"
done
[[ -z $(ls -A "$dir/limited") ]] || fail "left in the folder: $(ls -A "$dir/limited")"

mkdir "$dir/samples"
ln -s ../shared/theirs "$dir/samples/bands.mg1"
"$samples" "$dir/samples" 2>"$dir/errors"
[[ $? -eq 1 ]] || fail "kadris-samples over a link should exit 1"
grep -q "bands.mg1: is a symbolic link" "$dir/errors" || fail "samples: $(cat "$dir/errors")"
[[ $(cat theirs) == "their file" ]] || fail "kadris-samples wrote through a link"
echo "convert CLI: all checks passed"
