/*
 * Packs pixels into rows of whole bytes, leftmost pixel in the high bits, with one palette entry
 * per possible index.
 */
#include "indexed_bitmap.h"

#include <algorithm>

namespace kadris {

// Rows round up to whole bytes: width 5 at 1 bit takes (5 + 7) / 8 = 1 byte.
IndexedBitmap::IndexedBitmap(int width, int height, int bitsPerPixel)
    : width_(width),
      height_(height),
      bitsPerPixel_(bitsPerPixel),
      bytesPerLine_((width * bitsPerPixel + 7) / 8),
      pixels_(static_cast<std::size_t>(bytesPerLine_) * height),
      palette_(std::size_t{1} << bitsPerPixel) {}

void IndexedBitmap::Fill(std::uint8_t index) {
  const int perByte = 8 / bitsPerPixel_;
  std::uint8_t pattern = 0;
  for (int i = 0; i < perByte; ++i) pattern = static_cast<std::uint8_t>((pattern << bitsPerPixel_) | index);
  std::fill(pixels_.begin(), pixels_.end(), pattern);
}

std::uint8_t IndexedBitmap::IndexAt(int x, int y) const {
  const int bit = x * bitsPerPixel_;
  const std::uint8_t byte = ScanLine(y)[bit / 8];
  // The shift brings the pixel to the low bits: at 4 bits, x = 3 is bit 12, byte 1, shift 8 - 4 -
  // 4 = 0, the low nibble.
  const int shift = 8 - bitsPerPixel_ - bit % 8;
  return static_cast<std::uint8_t>((byte >> shift) & ((1 << bitsPerPixel_) - 1));
}

}  // namespace kadris
