#pragma once
// The shown bitmap as rows of one byte a pixel and the palette those bytes index: the one
// form in which the window, the converter and the thumbnailer take a picture.

#include <cstdint>
#include <span>
#include <vector>

#include "indexed_bitmap.h"
#include "palette.h"
#include "screen.h"

namespace kadris {

struct PictureRows {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width bytes a row, rows from the top
  std::vector<Rgb> Palette;          // 2, 16 or 256 entries, as the bitmap's depth gives

  std::span<const std::uint8_t> Row(int y) const {
    return std::span<const std::uint8_t>(Pixels).subspan(static_cast<std::size_t>(y) * Width, Width);
  }
};

// Every pixel of `bitmap` as one palette index a byte: 8-bit rows are copied, 1- and 4-bit
// rows are spread through a table of each byte's pixels.
PictureRows PictureRowsOf(const IndexedBitmap& bitmap);

// The rows of the bitmap the screen's DisplayMode shows.
PictureRows ShownPictureRows(const Screen& screen);

}  // namespace kadris
