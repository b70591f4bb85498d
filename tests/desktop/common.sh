# Shared by the desktop tests: a scratch folder removed on exit, the steps every shell test
# shares, and the size of a PNG read from its header.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/helpers.sh"

# "WIDTHxHEIGHT" from the IHDR chunk (bytes 16..23, big-endian).
png_size() {
  local words
  words=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
  read -r a b c d e f g h <<<"$words"
  echo "$(((a << 24) | (b << 16) | (c << 8) | d))x$(((e << 24) | (f << 16) | (g << 8) | h))"
}

# The tapes, snapshots and disk images kadris-samples writes.
container_samples=(game.tap game.tzx game.pzx game.sna game.z80 game.szx disk.trd disk.scl 'loading.$c')

# A tape without a screen: its one block is a byte longer than a screen.
write_tape_without_screen() {
  { printf '\x03\x1b\xff'; head -c 6913 /dev/zero; printf '\xff'; } >"$1"
}

# convert_first_screens CONVERT SAMPLES SCREENS: the first screen of each container sample in
# SAMPLES, as the converter writes it, to SCREENS/NAME.png.
convert_first_screens() {
  local name files=()
  for name in "${container_samples[@]}"; do files+=("$2/$name"); done
  "$1" -o "$3" "${files[@]}" >/dev/null || fail "kadris-convert of the tapes, snapshots and disks"
}

# expect_first_screen PREVIEW SCREENS NAME: PREVIEW shows the screen of SCREENS/NAME.png,
# pixel for pixel, at its size or reduced.
expect_first_screen() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/shows_screen.py" "$1" "$2/$3.png" ||
    fail "$3: its preview is not its first screen"
}
