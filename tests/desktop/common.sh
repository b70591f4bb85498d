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
