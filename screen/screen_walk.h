#pragma once
// The eight-pixel plotter and the standard walk over the screen, shared by the decoders.
// Both are inline: a decode runs them 6144 times and they must cost a few instructions.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "screen.h"

namespace kadris {

namespace detail {

static_assert(std::endian::native == std::endian::little,
              "PlotEightPixels stores eight pixels as one little-endian word");

// For each bitmap byte, a word whose byte k is FF where bit 7 - k is set: byte k lands at
// RowPtr + Column * 8 + k, the pixel x = Column * 8 + k.
inline constexpr std::array<std::uint64_t, 256> PixelMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned k = 0; k < 8; ++k)
      if (b & (0x80u >> k)) masks[b] |= std::uint64_t{0xFF} << (8 * k);
  return masks;
}();

constexpr std::uint64_t Broadcast(std::uint8_t value) { return value * 0x0101010101010101ull; }

// Ink where the mask is set, paper elsewhere, in all eight bytes at once: no branch.
constexpr std::uint64_t Choose(std::uint64_t mask, std::uint8_t ink, std::uint8_t paper) {
  return (Broadcast(ink) & mask) | (Broadcast(paper) & ~mask);
}

// Adds the eight byte lanes separately, each modulo 256.
constexpr std::uint64_t AddLanes(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t high = 0x8080808080808080ull;
  return ((a & ~high) + (b & ~high)) ^ ((a ^ b) & high);
}

}  // namespace detail

// Writes the eight pixels of one bitmap byte at RowPtr + Column * 8: each pixel is
// (Ink1 or Paper1 by its bit in PixelByte1) + (Ink2 or Paper2 by its bit in PixelByte2),
// modulo 256. With PixelByte2, Ink2 and Paper2 at 0 it plots one layer.
inline void PlotEightPixels(const DecoderScratch& s) {
  using namespace detail;
  const std::uint64_t pixels = AddLanes(Choose(PixelMasks[s.PixelByte1], s.Ink1, s.Paper1),
                                        Choose(PixelMasks[s.PixelByte2], s.Ink2, s.Paper2));
  std::memcpy(s.RowPtr + s.Column * 8, &pixels, sizeof pixels);
}

// The standard walk: CharRow 0..23, LineInChar 0..7, Column 0..31, with RowPtr on scan line
// TopLine + LineInChar of `target`. Before each call of perByte(scratch) the walk has set
// RowBase, LineOffset, LineBase (= RowBase + LineOffset), TopLine, AttrRowOffset,
// PixelOffset (= LineBase + Column) and AttrOffset (= 6144 + AttrRowOffset + Column).
// The walk runs on a local copy of the screen's record (the fields a decoder set before the
// walk come along), so that the compiler keeps the loop state in registers; nothing reads
// the loop state after a decode, so it is not copied back.
template <typename PerByte>
void WalkScreen(Screen& screen, IndexedBitmap& target, PerByte&& perByte) {
  DecoderScratch s = screen.Scratch;
  for (int row = 0; row < 24; ++row) {
    s.CharRow = static_cast<std::uint8_t>(row);
    s.TopLine = static_cast<std::uint16_t>(row * 8);
    s.RowBase = static_cast<std::uint16_t>(RowBaseOf(row));
    s.AttrRowOffset = static_cast<std::uint16_t>(row * 32);
    for (int line = 0; line < 8; ++line) {
      s.LineInChar = static_cast<std::uint16_t>(line);
      s.LineOffset = static_cast<std::uint16_t>(LineOffsetOf(line));
      s.LineBase = static_cast<std::uint16_t>(s.RowBase + s.LineOffset);
      s.RowPtr = target.ScanLine(s.TopLine + line);
      for (int column = 0; column < 32; ++column) {
        s.Column = static_cast<std::uint8_t>(column);
        s.PixelOffset = static_cast<std::uint16_t>(s.LineBase + column);
        s.AttrOffset = static_cast<std::uint16_t>(BitmapAreaSize + s.AttrRowOffset + column);
        perByte(s);
      }
    }
  }
}

}  // namespace kadris
