#pragma once
// Reads back a PNG the tools wrote: its header as stored, and every pixel as RGB.

#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "palette.h"

namespace kadris::testing {

struct PngContent {
  bool Read = false;
  int Width = 0;
  int Height = 0;
  int BitDepth = 0;   // as the IHDR chunk stores it
  int ColorType = 0;  // 3 for a palette image, 2 for RGB
  std::vector<std::uint8_t> Pixels;
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * Width + x) * 3;
    return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
  }
};

inline PngContent ReadPng(const std::string& path) {
  PngContent png;
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Signature (8), IHDR length and name (8), width (4), height (4), depth, colour type.
  if (bytes.size() < 26) return png;
  png.BitDepth = bytes[24];
  png.ColorType = bytes[25];
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return png;
  image.format = PNG_FORMAT_RGB;
  png.Pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, png.Pixels.data(), 0, nullptr)) return png;
  png.Width = static_cast<int>(image.width);
  png.Height = static_cast<int>(image.height);
  png.Read = true;
  return png;
}

}  // namespace kadris::testing
