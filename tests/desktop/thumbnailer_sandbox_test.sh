#!/usr/bin/env bash
# The thumbnailer inside a sandbox like GNOME's: /usr read-only, no display, no network,
# an empty environment, the input at a fixed path in /tmp, only the output folder
# writable. It still makes the thumbnail, and writes nothing but it.
# Usage: thumbnailer_sandbox_test.sh KADRIS_THUMBNAILER KADRIS_SAMPLES
set -uo pipefail
source "$(dirname "$0")/common.sh"
thumbnailer=$1
samples=$2

command -v bwrap >/dev/null || { echo "SKIP: bubblewrap is not installed"; exit 77; }
sandbox=(bwrap --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 --symlink usr/bin /bin
  --proc /proc --dev /dev --tmpfs /tmp --unshare-all --die-with-parent --clearenv --new-session)
"${sandbox[@]}" /bin/true 2>"$work/err" || { echo "SKIP: bwrap cannot run here: $(cat "$work/err")"; exit 77; }

"$samples" "$work/samples" || fail "kadris-samples"
mkdir "$work/out"
for sample in "$work"/samples/*; do
  extension=${sample##*.}
  rm -f "$work/out"/*
  "${sandbox[@]}" --ro-bind "$thumbnailer" /tmp/kadris-thumbnailer \
    --ro-bind "$sample" "/tmp/gnome-desktop-file-to-thumbnail.$extension" \
    --bind "$work/out" "$work/out" \
    /tmp/kadris-thumbnailer -s 256 "/tmp/gnome-desktop-file-to-thumbnail.$extension" "$work/out/thumb.png" \
    2>"$work/err" || fail "$(basename "$sample") in the sandbox: $(cat "$work/err")"
  [[ $(png_size "$work/out/thumb.png") == 256x192 ]] || fail "$(basename "$sample"): $(png_size "$work/out/thumb.png")"
  [[ $(ls -A "$work/out") == thumb.png ]] || fail "more than OUTPUT written: $(ls -A "$work/out")"
  [[ ! -s "$work/err" ]] || fail "$(basename "$sample") complained: $(cat "$work/err")"
done
echo "thumbnailer sandbox: all checks passed"
