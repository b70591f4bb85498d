#pragma once
// Tricolour files (.3, .RGB): three monochrome bitmaps, red, green and blue, laid over
// each other into one picture of eight bright colours.

#include <array>
#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// Red bitmap, then green, then blue, each 6144 bytes in the standard screen order.
inline constexpr int TricolorFileSize = 3 * BitmapAreaSize;

// WorkBitmap entry for v = r + 2g + 4b, the pixel's bits in the three bitmaps: the
// SolidEntry of the bright colour holding exactly those components (colour number
// bit 0 blue, bit 1 red, bit 2 green).
inline constexpr std::array<std::uint8_t, 8> TricolorEntryTable = [] {
  std::array<std::uint8_t, 8> table{};
  for (unsigned v = 0; v < 8; ++v) {
    const unsigned r = v & 1, g = (v >> 1) & 1, b = (v >> 2) & 1;
    table[v] = SolidEntry(ColorIndexOf(b + 2 * r + 4 * g, 1));
  }
  return table;
}();

// Draws `bytes` (TricolorFileSize of them) into WorkBitmap. Border and mode stay as the
// loader left them.
Status DecodeTricolorFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
