#pragma once
// Building blocks for sample pictures: byte offsets of the standard screen layout.

#include <cstdint>
#include <vector>

#include "screen.h"

namespace kadris {

// Offset in the bitmap area of the byte for pixel line y (0..191) and column (0..31).
constexpr int BitmapOffsetOf(int y, int column) { return RowBaseOf(y / 8) + LineOffsetOf(y % 8) + column; }

// Offset in the attribute area (from its start) of the cell holding line y and column.
constexpr int AttributeOffsetOf(int y, int column) { return (y / 8) * 32 + column; }

// An attribute byte: ink and paper colour numbers 0..7, bright 0 or 1.
constexpr std::uint8_t Attribute(int ink, int paper, int bright) {
  return static_cast<std::uint8_t>(ink | (paper << 3) | (bright << 6));
}

// Fills a 6144-byte bitmap area from pixelByte(y, column).
template <typename PixelByte>
void FillBitmapArea(std::uint8_t* area, PixelByte pixelByte) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int column = 0; column < 32; ++column) area[BitmapOffsetOf(y, column)] = pixelByte(y, column);
}

}  // namespace kadris
