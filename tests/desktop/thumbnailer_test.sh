#!/usr/bin/env bash
# kadris-thumbnailer on every sample picture at the sizes file managers ask for: exactly
# OUTPUT, 4:3, nothing else written; nothing at all, with a non-zero exit, for a file that
# holds no picture; and OUTPUT as callers leave it, written in place or left as it was.
# Usage: thumbnailer_test.sh KADRIS_THUMBNAILER KADRIS_SAMPLES
set -uo pipefail
source "$(dirname "$0")/common.sh"
thumbnailer=$1
samples=$2

if ldd "$thumbnailer" | grep -i 'libQt'; then fail "the thumbnailer links Qt"; fi

"$samples" "$work/samples" || fail "kadris-samples"
count=0
for sample in "$work"/samples/*; do
  for size in 128 256 512; do
    out="$work/out-$size"
    rm -rf "$out" && mkdir "$out"
    "$thumbnailer" -s "$size" "$sample" "$out/thumb.png" || fail "$(basename "$sample") at $size"
    [[ $(png_size "$out/thumb.png") == "${size}x$((size * 3 / 4))" ]] ||
      fail "$(basename "$sample") at $size is $(png_size "$out/thumb.png")"
    [[ $(ls -A "$out") == thumb.png ]] || fail "more than OUTPUT written: $(ls -A "$out")"
  done
  count=$((count + 1))
done
((count >= 15)) || fail "only $count samples"
echo "ok: $count samples at 128, 256 and 512"

# Windows screensavers: PE files named .scr, of sizes no screen layout has. The layout rule
# would pick a layout for 40,960 bytes; a preview is made only at a layout's own size.
{ printf 'MZ'; head -c 70000 /dev/zero; } >"$work/screensaver.scr"
{ printf 'MZ'; head -c 40958 /dev/zero; } >"$work/small-screensaver.scr"
printf 'hello\n' >"$work/notes.txt"
head -c 12289 /dev/zero >"$work/wide.hgr"
# Containers without a screen: a tape, and a TZX of its header alone.
write_tape_without_screen "$work/program.tap"
printf 'ZXTape!\x1a\x01\x14' >"$work/empty.tzx"
mkdir "$work/none"
for input in "$work/screensaver.scr" "$work/small-screensaver.scr" "$work/notes.txt" "$work/wide.hgr" \
  "$work/program.tap" "$work/empty.tzx" "$work/missing.scr" "$work/none"; do
  "$thumbnailer" -s 128 "$input" "$work/none/thumb.png" 2>"$work/err"
  status=$?
  [[ $status -ne 0 ]] || fail "$(basename "$input") gave a thumbnail"
  [[ -z $(ls -A "$work/none") ]] || fail "$(basename "$input") left $(ls -A "$work/none")"
  [[ -s "$work/err" ]] || fail "$(basename "$input") failed without a reason"
done

# OUTPUT as a caller leaves it. Each case: what lies there before the run, the input (@ for
# OUTPUT itself, @.scr for the file the setup made beside it), the exit status wanted, and
# how OUTPUT must look afterwards. A refusal or a write the system cannot take exits 1 with
# a reason and leaves OUTPUT as it was: its type, size, inode, mode and bytes. A read-only
# OUTPUT is refused by root too, as the converter refuses one.
picture="$work/samples/$(ls "$work/samples" | grep -i '\.scr$' | head -1)"
state() { stat -c '%F %s %i %a' "$1" 2>/dev/null && if [[ -f $1 ]]; then md5sum <"$1"; fi; }
empty() { : >"$1"; }
old_text() { printf 'old thumbnail bytes, more of them than a header\n' >"$1"; }
linked() { old_text "$1" && ln "$1" "$1.alias"; }
device() { if [[ $(id -u) -eq 0 ]]; then mknod "$1" c 1 3; else ln -s /dev/null "$1"; fi; }
fifo() { mkfifo "$1"; }
folder() { mkdir "$1"; }
copy() { cp "$picture" "$1"; }
hard_link() { cp "$picture" "$1.scr" && ln "$1.scr" "$1"; }
symbolic_link() { cp "$picture" "$1.scr" && ln -s "$(basename "$1").scr" "$1"; }
unchanged() { [[ $(state "$1") == "$2" ]]; }
# Written in place: the hard link shares the new bytes, which a file renamed over it would not.
written_in_place() { [[ $(png_size "$1") == 128x96 ]] && cmp -s "$1" "$1.alias"; }
plain() { "$@"; }
nothing() { :; }
read_only() { old_text "$1" && chmod 0444 "$1"; }
absent() { [[ ! -e $1 && ! -L $1 ]]; }
# No byte may be written to any file (`ulimit -f 0`), and SIGXFSZ keeps the disposition
# the shell gives it, which would end the program mid-write. Its reason reaches the file of
# standard error through a pipe, written from outside the limit.
size_limit() { (ulimit -f 0 && exec "$@") 2>&1 | cat >&2; }
mkdir "$work/outputs"
while read -r name setup input want check runner; do
  output="$work/outputs/$name"
  $setup "$output"
  before=$(state "$output")
  [[ $input == @ ]] && input=$output
  [[ $input == @.scr ]] && input=$output.scr
  [[ $input == picture ]] && input=$picture
  [[ $input == notes ]] && input=$work/notes.txt
  [[ $input == screensaver ]] && input=$work/small-screensaver.scr
  $runner timeout 10 "$thumbnailer" -s 128 "$input" "$output" 2>"$work/err"
  status=$?
  [[ $status -eq $want ]] || fail "$name: exit $status, wanted $want: $(cat "$work/err")"
  [[ $want -eq 0 || -s "$work/err" ]] || fail "$name: refused without a reason"
  $check "$output" "$before" || fail "$name: OUTPUT was '$before', is '$(state "$output")'"
done <<'CASES'
created_empty_no_picture  empty         notes       1 unchanged        plain
created_empty_screensaver empty         screensaver 1 unchanged        plain
existing_file             linked        picture     0 written_in_place plain
device                    device        picture     1 unchanged        plain
fifo                      fifo          picture     1 unchanged        plain
directory                 folder        picture     1 unchanged        plain
input_itself              copy          @           1 unchanged        plain
input_by_hard_link        hard_link     @.scr       1 unchanged        plain
input_by_symbolic_link    symbolic_link @.scr       1 unchanged        plain
read_only                 read_only     picture     1 unchanged        plain
write_fails               old_text      picture     1 unchanged        size_limit
write_fails_new           nothing       picture     1 absent           size_limit
CASES
echo "ok: OUTPUT cases"

for args in "" "-s 128 a.scr" "-s 0 a.scr b.png" "-s 4097 a.scr b.png" "-s x a.scr b.png" "-q 1 a b" \
  "-s 128 a b c"; do
  # shellcheck disable=SC2086
  "$thumbnailer" $args >/dev/null 2>&1
  [[ $? -eq 2 ]] || fail "'$args' should exit 2"
done
"$thumbnailer" -s 4097 a.scr b.png 2>"$work/err"
[[ $(head -1 "$work/err") == "kadris-thumbnailer: -s 4097: SIZE is a whole number of pixels from 1 to 4096" ]] ||
  fail "-s 4097 says: $(head -1 "$work/err")"
echo "thumbnailer: all checks passed"
