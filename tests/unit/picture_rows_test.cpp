/*
 * Checks that PictureRowsOf unpacks an IndexedBitmap of 1, 4 or 8 bits per pixel into one palette
 * index per pixel, row after row, with the palette copied. It also checks that ShownPictureRows
 * follows the bitmap Screen::DisplayMode selects.
 */
#include "picture_rows.h"

#include <gtest/gtest.h>

#include <cstring>

#include "noise_bytes.h"

namespace kadris {
namespace {

// Every depth, and widths that end inside a byte: each pixel must match IndexAt, the
// bitmap's own reading, and no pixel may spill past its row.
TEST(PictureRows, EveryPixelIsItsPaletteIndexAtEveryDepth) {
  struct Case {
    int Width, Height, Bits;
  };
  // In 13x3x1, 5x2x4 and 1x1x1 each line ends inside a byte (13 bits, 20 bits, 1 bit). Noise in
  // the padding bits must never turn into pixels.
  for (const Case c : {Case{256, 192, 8}, Case{256, 192, 4}, Case{512, 192, 1}, Case{512, 192, 4},
                       Case{13, 3, 1}, Case{5, 2, 4}, Case{1, 1, 1}}) {
    IndexedBitmap bitmap(c.Width, c.Height, c.Bits);
    const auto noise =
        testing::NoiseBytes(bitmap.Bytes().size(), static_cast<std::uint32_t>(c.Width * c.Bits));
    // Filling each line through ScanLine and BytesPerLine keeps the test free of any assumption
    // about where lines lie in memory.
    for (int y = 0; y < c.Height; ++y)
      std::memcpy(bitmap.ScanLine(y), noise.data() + y * bitmap.BytesPerLine(), bitmap.BytesPerLine());
    for (int i = 0; i < (1 << c.Bits); ++i)
      bitmap.SetPaletteEntry(i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});

    const PictureRows rows = PictureRowsOf(bitmap);
    ASSERT_EQ(rows.Width, c.Width);
    ASSERT_EQ(rows.Height, c.Height);
    // Pixels holds exactly Width * Height bytes: one index per pixel and no line padding.
    ASSERT_EQ(rows.Pixels.size(), static_cast<std::size_t>(c.Width) * c.Height);
    ASSERT_EQ(rows.Palette.size(), std::size_t{1} << c.Bits);
    for (std::size_t i = 0; i < rows.Palette.size(); ++i) EXPECT_EQ(rows.Palette[i], bitmap.Palette()[i]);
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x)
        ASSERT_EQ(rows.Row(y)[x], bitmap.IndexAt(x, y))
            << c.Width << "x" << c.Height << "x" << c.Bits << " at " << x << "," << y;
  }
}

TEST(PictureRows, ShownRowsFollowTheDisplayMode) {
  Screen screen;
  // 0x80 sets only the leftmost pixel of the first hi-res line, so x 0 reads index 1 and x 1 reads
  // index 0.
  screen.HiResBitmap.ScanLine(0)[0] = 0x80;
  screen.DisplayMode = ShowHiResBitmap;
  PictureRows rows = ShownPictureRows(screen);
  EXPECT_EQ(rows.Width, 512);
  EXPECT_EQ(rows.Row(0)[0], 1);
  EXPECT_EQ(rows.Row(0)[1], 0);
  screen.DisplayMode = ShowWorkBitmap;
  rows = ShownPictureRows(screen);
  EXPECT_EQ(rows.Width, 256);
  EXPECT_EQ(rows.Palette.size(), 256u);
}

}  // namespace
}  // namespace kadris
