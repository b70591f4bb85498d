#pragma once
// The colours of a standard attribute byte, looked up once per attribute value rather than
// once per byte of the picture: ink in bits 0..2, paper in bits 3..5, bright in bit 6; the
// flash bit 7 takes no part.

#include <array>
#include <cstdint>

#include "palette.h"
#include "screen.h"

namespace kadris {

struct InkPaper {
  std::uint8_t Ink = 0;
  std::uint8_t Paper = 0;
};

namespace detail {

// The bright bit as the selector of the sixteen-entry tables.
constexpr unsigned BrightSelector(unsigned a) { return ((a >> 6) & 1) * 8; }

// Ink bits 2, 1, 0 and paper bits 5, 4, 3 weighted 1, 2, 4, plus the selector.
constexpr unsigned ReversedInkIndex(unsigned a) {
  return ((a >> 2) & 1) + 2 * ((a >> 1) & 1) + 4 * (a & 1) + BrightSelector(a);
}
constexpr unsigned ReversedPaperIndex(unsigned a) {
  return ((a >> 5) & 1) + 2 * ((a >> 4) & 1) + 4 * ((a >> 3) & 1) + BrightSelector(a);
}

}  // namespace detail

// The ColorIndex of ink and paper, indexed n + 8 * bright in ColorIndexTable.
inline constexpr std::array<InkPaper, 256> AttributeColorIndex = [] {
  std::array<InkPaper, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned selector = detail::BrightSelector(a);
    table[a] = {ColorIndexTable[(a & 7) + selector], ColorIndexTable[((a >> 3) & 7) + selector]};
  }
  return table;
}();

// The same ColorIndex values reached the other way: the colour bits with their weights
// reversed, indexed in ReversedColorIndexTable.
inline constexpr std::array<InkPaper, 256> ReversedAttributeColorIndex = [] {
  std::array<InkPaper, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    table[a] = {ReversedColorIndexTable[detail::ReversedInkIndex(a)],
                ReversedColorIndexTable[detail::ReversedPaperIndex(a)]};
  }
  return table;
}();

// The SolidEntry of ink and paper for pictures of one layer, from ReversedSolidTable.
inline constexpr std::array<InkPaper, 256> ReversedAttributeSolid = [] {
  std::array<InkPaper, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    table[a] = {ReversedSolidTable[detail::ReversedInkIndex(a)],
                ReversedSolidTable[detail::ReversedPaperIndex(a)]};
  }
  return table;
}();

// Two layers: layer 1 takes the ColorIndex values, layer 2 fifteen times them, so that
// PlotEightPixels writes the MixedPalette entry c1 + 15 * c2 of each pixel.
inline void SetLayerColours(DecoderScratch& s, InkPaper layer1, InkPaper layer2) {
  s.Ink1 = layer1.Ink;
  s.Paper1 = layer1.Paper;
  s.Ink2 = static_cast<std::uint8_t>(15 * layer2.Ink);
  s.Paper2 = static_cast<std::uint8_t>(15 * layer2.Paper);
}

// One layer: the SolidEntry values in layer 1, layer 2 zeroed.
inline void SetOneLayerColours(DecoderScratch& s, InkPaper solid) {
  s.Ink1 = solid.Ink;
  s.Paper1 = solid.Paper;
  s.PixelByte2 = s.Ink2 = s.Paper2 = 0;
}

}  // namespace kadris
