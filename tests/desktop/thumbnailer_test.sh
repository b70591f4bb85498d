#!/usr/bin/env bash
# kadris-thumbnailer on every sample picture at the sizes file managers ask for: exactly
# OUTPUT, 4:3, nothing else written; and nothing at all, with a non-zero exit, for a file
# that holds no picture.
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

# A Windows screensaver: a PE file named .scr, of a size no screen layout has.
{ printf 'MZ'; head -c 70000 /dev/zero; } >"$work/screensaver.scr"
printf 'hello\n' >"$work/notes.txt"
head -c 12289 /dev/zero >"$work/wide.hgr"
mkdir "$work/none"
for input in "$work/screensaver.scr" "$work/notes.txt" "$work/wide.hgr" "$work/missing.scr" "$work/none"; do
  "$thumbnailer" -s 128 "$input" "$work/none/thumb.png" 2>"$work/err"
  status=$?
  [[ $status -ne 0 ]] || fail "$(basename "$input") gave a thumbnail"
  [[ -z $(ls -A "$work/none") ]] || fail "$(basename "$input") left $(ls -A "$work/none")"
  [[ -s "$work/err" ]] || fail "$(basename "$input") failed without a reason"
done

# A thumbnail that cannot be written keeps the old OUTPUT and leaves no temporary file.
printf old >"$work/none/keep.png"
chmod 0555 "$work/none"
if [[ $(id -u) -ne 0 ]]; then
  "$thumbnailer" -s 128 "$work/samples/$(ls "$work/samples" | head -1)" "$work/none/keep.png" 2>/dev/null &&
    fail "wrote into a read-only folder"
  [[ $(cat "$work/none/keep.png") == old && $(ls -A "$work/none") == keep.png ]] || fail "read-only folder changed"
fi
chmod 0755 "$work/none"

for args in "" "-s 128 a.scr" "-s 0 a.scr b.png" "-s 4097 a.scr b.png" "-s x a.scr b.png" "-q 1 a b" \
  "-s 128 a b c"; do
  # shellcheck disable=SC2086
  "$thumbnailer" $args >/dev/null 2>&1
  [[ $? -eq 2 ]] || fail "'$args' should exit 2"
done
echo "thumbnailer: all checks passed"
