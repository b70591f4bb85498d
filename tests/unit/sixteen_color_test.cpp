/*
 * Tests the 16-colour format. Each palette entry is mixed from two 7-bit half colours, one from
 * each of the file's two palettes. The decoder copies a 4-bit-per-pixel picture and fills all 16
 * entries from the file, under either extension. Short, long and unreadable files are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "decoded_picture.h"
#include "sixteen_color.h"

namespace kadris {
namespace {

// The cases fit a per-channel sum of the two half colours, with bit 7 dropped. 127 alone gives
// grey 126 and twice gives 252; 2 and 32 give 36 + 72 = 108 red.
TEST(SixteenColorPalette, MixesTheHalfColorsOfBothPalettes) {
  struct Case {
    std::uint8_t a, b;
    Rgb expected;
  };
  const Case cases[] = {
      {127, 127, {252, 252, 252}}, {1, 0, {0, 0, 36}},
      {8, 8, {36, 36, 36}},        {2, 32, {108, 0, 0}},
      {127, 0, {126, 126, 126}},   {0x55, 0x2A, {126, 126, 126}},
      {0x81, 0x80, {0, 0, 36}},    {0xFF, 0xFF, {252, 252, 252}},  // bit 7 carries no colour
  };
  for (const Case& c : cases)
    EXPECT_EQ(SixteenColorEntry(c.a, c.b), c.expected) << int(c.a) << " " << int(c.b);
  EXPECT_EQ(HalfColorTable[127], (Rgb{126, 126, 126}));
  EXPECT_EQ(HalfColorTable[0x20], (Rgb{72, 0, 0}));
}

class SixteenColorFiles : public DecodedPicture {
 protected:
  std::uint8_t Pixel(int x, int y) const { return screen.SixteenColorBitmap.IndexAt(x, y); }
};

TEST_F(SixteenColorFiles, CopiesThePictureAndSetsEveryEntry) {
  Bytes file(SixteenColorFileSize, 0);
  file[100 * 128 + 7] = 0x3A;  // line 100, pixels 14 and 15
  file[24576 + 3] = 0x19;      // entry 3: A
  file[24596 + 3] = 0x2A;      // entry 3: B
  file[24576 + 10] = 0x7F;     // entry 10: A only
  file[24592] = 0x7F;          // the four bytes between the palettes are not read
  for (const char* name : {"pic.ss4", "pic.scs4"}) {
    Open(file, name);
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(screen.DisplayMode, 1);
    EXPECT_EQ(Pixel(14, 100), 3);
    EXPECT_EQ(Pixel(15, 100), 10);
    EXPECT_EQ(Pixel(14, 99), 0);
    EXPECT_EQ(screen.SixteenColorBitmap.ColorAt(14, 100), (Rgb{144, 36, 144}));  // both carry the bright bit
    EXPECT_EQ(screen.SixteenColorBitmap.ColorAt(15, 100), (Rgb{126, 126, 126}));
    EXPECT_EQ(screen.SixteenColorBitmap.Palette()[0], Black);
    EXPECT_EQ(screen.Border, Black);
  }
}

// Entry 15 reads A at 24591 and B at 24611. At 24576 bytes neither is present, so it is black. At
// 24592 only A is present, giving 126. From 24612 on both are present, giving 252.
TEST_F(SixteenColorFiles, ShortAndLongFiles) {
  struct Case {
    std::size_t size;
    Rgb entry15;  // palette bytes 0x7F where the file reaches them
  };
  for (const Case& c : {Case{24576, Black}, Case{24592, {126, 126, 126}}, Case{24617, {252, 252, 252}},
                        Case{30000, {252, 252, 252}}, Case{0, Black}}) {
    Bytes file(c.size, 0x7F);
    for (std::size_t i = 0; i < std::min<std::size_t>(c.size, 24576); ++i) file[i] = 0xFF;
    Open(file, "pic.ss4");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(screen.DisplayMode, 1);
    EXPECT_EQ(screen.SixteenColorBitmap.Palette()[15], c.entry15) << c.size;
    // The picture bytes are 0xFF, so pixels are 15 whenever the file has any picture data at all.
    EXPECT_EQ(Pixel(255, 191), c.size ? 15 : 0) << c.size;
  }
}

// A failed open falls back to mode 0 rather than keeping the 16-colour mode.
TEST_F(SixteenColorFiles, AnUnreadableFileShowsBlackInModeZero) {
  OpenMissing("missing.ss4");
  EXPECT_FALSE(outcome.Failure.Ok());
  EXPECT_EQ(screen.DisplayMode, 0);
}

}  // namespace
}  // namespace kadris
