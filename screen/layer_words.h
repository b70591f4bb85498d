#pragma once
// Plotting from colour words looked up once per attribute block. It writes what
// PlotEightPixels writes (ColorIndex values in layer 1, fifteen times them in layer 2, or
// SolidEntry values in one layer), but a picture would spend most of its time spreading
// its colours over eight bytes for every byte; the tables here hold them spread, and the
// block walk fetches them once for all lines of a block.

#include <array>
#include <cstdint>
#include <cstring>

#include "palette.h"
#include "screen_walk.h"

namespace kadris {

// The colours of a standard attribute byte: ink in bits 0..2, paper in bits 3..5, bright in
// bit 6; the flash bit 7 takes no part.
struct InkPaper {
  std::uint8_t Ink = 0;
  std::uint8_t Paper = 0;
};

namespace detail {

// The bright bit as the selector of the sixteen-entry tables.
constexpr unsigned BrightSelector(unsigned a) { return ((a >> 6) & 1) * 8; }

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

// A layer's paper in all eight bytes, and ink xor paper: where a pixel's mask byte is FF
// the xor turns paper into ink.
struct ColourWords {
  std::uint64_t Paper = 0;
  std::uint64_t InkXorPaper = 0;
};

namespace detail {

constexpr std::array<ColourWords, 256> LayerWords(unsigned weight) {
  std::array<ColourWords, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const std::uint8_t ink = static_cast<std::uint8_t>(weight * AttributeColorIndex[a].Ink);
    const std::uint8_t paper = static_cast<std::uint8_t>(weight * AttributeColorIndex[a].Paper);
    table[a] = {Broadcast(paper), Broadcast(ink) ^ Broadcast(paper)};
  }
  return table;
}

}  // namespace detail

// Layer 1 carries ColorIndex values, layer 2 fifteen times them, by attribute byte.
inline constexpr std::array<ColourWords, 256> Layer1Words = detail::LayerWords(1);
inline constexpr std::array<ColourWords, 256> Layer2Words = detail::LayerWords(15);
// One layer carries SolidEntry values: sixteen times the ColorIndex.
inline constexpr std::array<ColourWords, 256> SolidWords = detail::LayerWords(16);

// The eight pixels of bitmap byte b in one layer: ink where its bit is 1, else paper.
inline std::uint64_t OneLayerPixels(const ColourWords& layer, std::uint8_t b) {
  return layer.Paper ^ (layer.InkXorPaper & detail::PixelMasks[b]);
}

// The eight pixels of bitmap bytes b1 over b2: each the MixedPalette entry c1 + 15 * c2 of
// the colours the two layers give it, as PlotEightPixels computes it. A plain addition adds
// the eight lanes apart: no lane carries into the next, as the largest sum is 14 + 15 * 14.
inline std::uint64_t TwoLayerPixels(const ColourWords& layer1, std::uint8_t b1, const ColourWords& layer2,
                                    std::uint8_t b2) {
  return OneLayerPixels(layer1, b1) + OneLayerPixels(layer2, b2);
}

struct AttributePair {
  std::uint8_t Layer1 = 0;
  std::uint8_t Layer2 = 0;
};
using PixelPair = AttributePair;

// Walks a two-layer picture cell by cell, columns `firstColumn` to `lastColumn`, each cell's
// lines in blocks of `BlockHeight` (1, 2, 4 or 8) lines. A block's colours are looked up
// once for all its lines, so each line costs its two bitmap bytes.
// attributes(charRow, lineInChar, column) gives the two attribute bytes of the block whose
// top line that is, pixels(charRow, lineInChar, column) the two bitmap bytes of the line.
template <int BlockHeight, typename Attributes, typename Pixels>
void WalkTwoLayerBlocks(IndexedBitmap& target, int firstColumn, int lastColumn, Attributes attributes,
                        Pixels pixels) {
  static_assert(8 % BlockHeight == 0, "blocks tile the character cell");
  // Held here, as the stores of pixels could otherwise alias the bitmap's own fields.
  std::uint8_t* const origin = target.ScanLine(0);
  const int stride = target.BytesPerLine();
  for (int row = 0; row < 24; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) {
      std::uint8_t* const cell = origin + row * 8 * stride + column * 8;
      for (int top = 0; top < 8; top += BlockHeight) {
        const AttributePair a = attributes(row, top, column);
        const ColourWords& layer1 = Layer1Words[a.Layer1];
        const ColourWords& layer2 = Layer2Words[a.Layer2];
        for (int line = top; line < top + BlockHeight; ++line) {
          const PixelPair b = pixels(row, line, column);
          const std::uint64_t eight = TwoLayerPixels(layer1, b.Layer1, layer2, b.Layer2);
          std::memcpy(cell + line * stride, &eight, sizeof eight);
        }
      }
    }
}

// The bitmap offset of a line of a cell in the standard screen layout.
constexpr int ScreenBitmapOffset(int charRow, int lineInChar, int column) {
  return RowBaseOf(charRow) + LineOffsetOf(lineInChar) + column;
}

}  // namespace kadris
