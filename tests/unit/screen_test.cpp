/*
 * Tests the Screen state object, which holds six indexed bitmaps and a border colour. It also
 * tests ResetScreen, which clears only the work bitmap and the border. IndexedBitmap's packing of
 * 4-bit and 1-bit pixels is checked, along with WalkScreen's visit of each bitmap byte in the
 * standard screen layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen.h"
#include "screen_walk.h"

namespace kadris {
namespace {

// Each bitmap is created at construction: 256x192 for most, 512x192 for the two hi-res ones, and a
// 1x1 BlackDot. HiResColorBitmap starts with an all-black palette.
TEST(Screen, CreatesTheSixBitmapsWithTheirSizes) {
  const Screen screen;
  struct Expected {
    const IndexedBitmap& bitmap;
    int width, height, bits;
  };
  for (const Expected& e :
       {Expected{screen.WorkBitmap, 256, 192, 8}, Expected{screen.SixteenColorBitmap, 256, 192, 4},
        Expected{screen.HiResBitmap, 512, 192, 1}, Expected{screen.GrbBitmap, 256, 192, 8},
        Expected{screen.HiResColorBitmap, 512, 192, 4}, Expected{screen.BlackDot, 1, 1, 1}}) {
    EXPECT_EQ(e.bitmap.Width(), e.width);
    EXPECT_EQ(e.bitmap.Height(), e.height);
    EXPECT_EQ(e.bitmap.BitsPerPixel(), e.bits);
  }
  for (const Rgb entry : screen.HiResColorBitmap.Palette()) EXPECT_EQ(entry, Black);
  EXPECT_EQ(screen.Border, Black);
}

// Reset zeroes the work bitmap's indices and sets its entry 0 and the border back to black.
// GrbBitmap keeps its 7, so the last picture of another mode is left in place.
TEST(Screen, ResetClearsWorkBitmapAndBorderOnly) {
  Screen screen;
  screen.WorkBitmap.Fill(99);
  screen.WorkBitmap.SetPaletteEntry(0, Rgb{1, 2, 3});
  screen.GrbBitmap.Fill(7);
  screen.DisplayMode = ShowGrbBitmap;
  SetBorderColor(screen, Rgb{9, 9, 9});
  ResetScreen(screen);
  EXPECT_EQ(screen.WorkBitmap.IndexAt(255, 191), 0);
  EXPECT_EQ(screen.WorkBitmap.ColorAt(0, 0), Black);
  EXPECT_EQ(screen.Border, Black);
  EXPECT_EQ(screen.GrbBitmap.IndexAt(10, 10), 7);  // the previous picture stays
}

// In 4-bit pixels the high nibble is the left one, so 0x5A gives 5 then 0xA. In 1-bit pixels bit 7
// is leftmost, so bit 7 of byte 1 is pixel 8.
TEST(IndexedBitmap, PacksFourAndOneBitPixelsLeftFirst) {
  IndexedBitmap four(4, 1, 4);
  four.ScanLine(0)[0] = 0x5A;
  EXPECT_EQ(four.IndexAt(0, 0), 5);
  EXPECT_EQ(four.IndexAt(1, 0), 0xA);
  IndexedBitmap one(16, 1, 1);
  one.ScanLine(0)[1] = 0x80;
  EXPECT_EQ(one.IndexAt(7, 0), 0);
  EXPECT_EQ(one.IndexAt(8, 0), 1);
}

// Worked example: y = 65, column 3 is call 65*32 + 3 = 2083. Its character row is 8 and its line
// in the character is 1, so the pixel offset is 1*2048 + 1*256 + 0*32 + 3 = 2307 and the attribute
// offset is 6144 + 256 + 3 = 6403.
TEST(ScreenWalk, VisitsEveryByteOnceInLayoutOrder) {
  Screen screen;
  std::vector<int> seen(BitmapAreaSize, 0);
  int calls = 0;
  WalkScreen(screen.WorkBitmap, [&](const DecoderScratch& s) {
    ++seen[s.PixelOffset];
    const int y = s.TopLine + s.LineInChar;
    const int charRow = y / 8;
    // Calls come row by row, line by line, column by column.
    EXPECT_EQ(calls, y * 32 + s.Column);
    // The bitmap byte of (CharRow, LineInChar, Column) in the standard layout.
    EXPECT_EQ(s.PixelOffset, (charRow / 8) * 2048 + s.LineInChar * 256 + (charRow % 8) * 32 + s.Column);
    EXPECT_EQ(s.AttrRowOffset, charRow * 32);
    EXPECT_EQ(s.AttrOffset, 6144 + charRow * 32 + s.Column);
    EXPECT_EQ(s.RowPtr, screen.WorkBitmap.ScanLine(y));
    ++calls;
  });
  // One call per byte of the bitmap area. Together with the seen counts, this proves no byte is
  // skipped or visited twice.
  EXPECT_EQ(calls, BitmapAreaSize);
  for (int count : seen) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace kadris
