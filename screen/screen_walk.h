#pragma once
// The walks over the screen the decoders share: the standard walk byte by byte, and the
// walk of a two-layer picture block by block.

#include <cstdint>
#include <utility>

#include "eight_pixels.h"
#include "screen.h"

namespace kadris {

// The standard walk: CharRow 0..23, LineInChar 0..7, Column 0..31, with RowPtr on scan line
// TopLine + LineInChar of `target`. Before each call of perByte(walk) it has set every
// field of the record.
template <typename PerByte>
void WalkScreen(IndexedBitmap& target, PerByte&& perByte) {
  DecoderScratch s;
  for (int row = 0; row < 24; ++row) {
    s.TopLine = static_cast<std::uint16_t>(row * 8);
    s.AttrRowOffset = static_cast<std::uint16_t>(row * 32);
    for (int line = 0; line < 8; ++line) {
      s.LineInChar = static_cast<std::uint16_t>(line);
      const int lineBase = RowBaseOf(row) + LineOffsetOf(line);
      s.RowPtr = target.ScanLine(s.TopLine + line);
      for (int column = 0; column < 32; ++column) {
        s.Column = static_cast<std::uint8_t>(column);
        s.PixelOffset = static_cast<std::uint16_t>(lineBase + column);
        s.AttrOffset = static_cast<std::uint16_t>(BitmapAreaSize + s.AttrRowOffset + column);
        perByte(std::as_const(s));
      }
    }
  }
}

// Where the walk's eight pixels go.
inline std::uint8_t* EightPixelTarget(const DecoderScratch& s) { return s.RowPtr + s.Column * 8; }

// The bitmap offset of a line of a cell in the standard screen layout.
constexpr int ScreenBitmapOffset(int charRow, int lineInChar, int column) {
  return RowBaseOf(charRow) + LineOffsetOf(lineInChar) + column;
}

struct LayerBytes {
  std::uint8_t Layer1 = 0;
  std::uint8_t Layer2 = 0;
};

// Walks a two-layer picture cell by cell, columns `firstColumn` to `lastColumn`, each cell's
// lines in blocks of `BlockHeight` (1, 2, 4 or 8) lines. attributes(charRow, lineInChar,
// column) gives the two attribute bytes of the block whose top line that is,
// pixels(charRow, lineInChar, column) the two bitmap bytes of the line. A block's colours
// are looked up once for all its lines.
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
        const LayerBytes a = attributes(row, top, column);
        const ColorWords& layer1 = Layer1Words[a.Layer1];
        const ColorWords& layer2 = Layer2Words[a.Layer2];
        for (int line = top; line < top + BlockHeight; ++line) {
          const LayerBytes b = pixels(row, line, column);
          StorePixels(cell + line * stride,
                      AddLayers(EightPixels(layer1, b.Layer1), EightPixels(layer2, b.Layer2)));
        }
      }
    }
}

}  // namespace kadris
