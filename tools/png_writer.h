#pragma once
// PNG files through libpng, with no display and no toolkit behind them.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "picture_rows.h"
#include "tool_failure.h"

namespace kadris {

// Three bytes a pixel, red, green, blue; rows from the top.
struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bytes;
};

// An 8-bit palette image: each byte of `rows` indexes its palette.
ToolFailure WritePalettePng(std::FILE* file, const PictureRows& rows);

// An 8-bit RGB image.
ToolFailure WriteRgbPng(std::FILE* file, const RgbImage& image);

}  // namespace kadris
