#pragma once
// PNG files through libpng, with no display and no toolkit behind them.

#include <cstdint>
#include <string>
#include <vector>

#include "picture_rows.h"
#include "status.h"

namespace kadris {

// Three bytes a pixel, red, green, blue; rows from the top.
struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bytes;
};

// Each encoder gives the whole PNG file in memory, so that nothing reaches a file until it
// is complete: its bytes go into `png`, which holds nothing else.

// An 8-bit palette image: each byte of `rows` indexes its palette.
Status EncodePalettePng(const PictureRows& rows, std::string& png);

// An 8-bit RGB image.
Status EncodeRgbPng(const RgbImage& image, std::string& png);

}  // namespace kadris
