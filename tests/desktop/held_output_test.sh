#!/usr/bin/env bash
# A caller that creates OUTPUT and holds it open, as Xfce's thumbnail service does: after
# kadris-thumbnailer exits, it reads a whole PNG of the size it asked for back through its
# own descriptor, for every sample picture.
# Usage: held_output_test.sh KADRIS_THUMBNAILER KADRIS_SAMPLES
set -uo pipefail
source "$(dirname "$0")/common.sh"
thumbnailer=$1
samples=$2

"$samples" "$work/samples" || fail "kadris-samples"
count=0
for sample in "$work"/samples/*; do
  name=$(basename "$sample")
  output="$work/$name.png"
  exec 3<>"$output"
  "$thumbnailer" -s 128 "$sample" "$output" || fail "$name: exit $?"
  cat <&3 >"$work/read.png"
  exec 3<&-
  [[ $(identify -format '%m %wx%h' "$work/read.png" 2>&1) == "PNG 128x96" ]] ||
    fail "$name: the held descriptor reads $(stat -c %s "$work/read.png") bytes that are no 128x96 PNG"
  count=$((count + 1))
done
((count >= 15)) || fail "only $count samples"
echo "held OUTPUT: $count samples read back through the caller's descriptor"
