#!/usr/bin/env bash
# Renders the hicolor PNGs from kadris.svg (needs rsvg-convert, package librsvg2-bin).
# The PNGs are kept in the tree so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" kadris.svg -o "$size/kadris.png"
done
