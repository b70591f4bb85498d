#pragma once
// An indexed-colour bitmap of 1, 4 or 8 bits per pixel, rows counted from the top.

#include <cstdint>
#include <span>
#include <vector>

#include "palette.h"

namespace kadris {

class IndexedBitmap {
 public:
  // A bitmap of all-zero pixels whose palette has 2^bitsPerPixel black entries.
  IndexedBitmap(int width, int height, int bitsPerPixel);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  int BytesPerLine() const { return bytesPerLine_; }

  // Row y: 8 bits a byte per pixel; 4 bits two pixels, the high half the left one;
  // 1 bit eight pixels, bit 7 the left one.
  std::uint8_t* ScanLine(int y) { return pixels_.data() + y * bytesPerLine_; }
  const std::uint8_t* ScanLine(int y) const { return pixels_.data() + y * bytesPerLine_; }
  std::span<const std::uint8_t> Bytes() const { return pixels_; }

  std::span<Rgb> Palette() { return palette_; }
  std::span<const Rgb> Palette() const { return palette_; }
  void SetPaletteEntry(int index, Rgb color) { palette_[index] = color; }

  // Every pixel becomes palette entry `index`.
  void Fill(std::uint8_t index);

  std::uint8_t IndexAt(int x, int y) const;
  Rgb ColorAt(int x, int y) const { return palette_[IndexAt(x, y)]; }

 private:
  int width_;
  int height_;
  int bitsPerPixel_;
  int bytesPerLine_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Rgb> palette_;
};

}  // namespace kadris
