#include <gtest/gtest.h>

#include <vector>

#include "decoded_picture.h"
#include "hires_gigascreen.h"
#include "noise_bytes.h"

namespace kadris {
namespace {

constexpr int Frame2 = HiResFrameSize;

class HiResGigascreenFiles : public DecodedPicture {
 protected:
  Rgb Entry(int i) const { return screen.HiResColorBitmap.Palette()[i]; }
};

// Palette entries worked out by hand from the colour rule: selector s is ink colour s and
// paper 7 - s (bit 0 blue, bit 1 red, bit 2 green); entry f1 + 2 * f2 shows the two
// frames' colours mixed; a channel is dark where neither colour has it, 115 or 157 where
// one has it (a normal or a bright level mixed with none), 202, 230 or 254 where both
// have it. The rows chosen take every one of those levels, every entry, and show the
// MixedPalette entries' red and blue exchanged (each row's table entry in the comment).
TEST_F(HiResGigascreenFiles, EachEntryShowsTheMixOfTheSelectorsColours) {
  struct Case {
    std::uint8_t control1, control2;  // only bits 3..5 select
    int entry;
    Rgb shown;
  };
  const Case cases[] = {
      {0x00, 0x00, 0, {254, 254, 254}},  // white over white, both bright (224)
      {0x00, 0x00, 3, Black},            // black over black (0)
      {0x00, 0x00, 1, {115, 115, 115}},  // black over white: each channel in one (195)
      {0x08, 0x00, 3, {0, 0, 157}},      // blue over black (60, a red in MixedPalette)
      {0x08, 0x08, 3, {0, 0, 230}},      // blue over blue, normal and bright (63)
      {0x08, 0x08, 0, {254, 254, 0}},    // yellow over yellow (160)
      {0x18, 0x08, 3, {115, 0, 202}},    // magenta over blue: blue in both, red in one (78)
      {0x10, 0x08, 1, {230, 115, 0}},    // red over yellow (39)
      {0x47, 0x08, 2, {115, 115, 230}},  // s1 0, s2 1: white over blue (73)
      {0x47, 0x08, 1, {115, 115, 0}},    // black over yellow (135)
      {0x10, 0x10, 3, {254, 0, 0}},      // red over red (32)
      {0x10, 0x10, 0, {0, 254, 254}},    // cyan over cyan (192)
      {0x38, 0x38, 3, {254, 254, 254}},  // white over white (224)
      {0x38, 0x38, 0, Black},            // black over black (0)
      {0x18, 0x28, 3, {115, 115, 230}},  // magenta over cyan keeps its red (73)
      {0x18, 0x28, 2, {0, 230, 115}},    // green over cyan (131)
  };
  for (const Case& c : cases) {
    Bytes file(HiResGigascreenFileSize, 0);
    file[Frame2 - 1] = c.control1;
    file[2 * Frame2 - 1] = c.control2;
    Open(file, "pic.hrg");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(Entry(c.entry), c.shown)
        << "controls " << int(c.control1) << ", " << int(c.control2) << ", entry " << c.entry;
    EXPECT_EQ(Entry(4), Black);
    EXPECT_EQ(screen.DisplayMode, 4);
    EXPECT_EQ(screen.Border, Black);
  }
}

TEST_F(HiResGigascreenFiles, InterleavesLeftAndRightBitmapsOfBothFrames) {
  // Character row 9, line 3 (pixel line 75), column 5.
  constexpr int p = RowBaseOf(9) + LineOffsetOf(3) + 5;
  Bytes file(HiResGigascreenFileSize, 0);
  file[p] = 0xF0;                            // frame 1 left
  file[Frame2 + p] = 0x3C;                   // frame 2 left
  file[BitmapAreaSize + p] = 0x01;           // frame 1 right: pixel 15 of the column
  file[Frame2 + BitmapAreaSize + p] = 0x80;  // frame 2 right: pixel 8
  Open(file, "pic.hrg");
  const std::uint8_t* row = screen.HiResColorBitmap.ScanLine(75);
  const std::uint8_t expected[8] = {0x11, 0x33, 0x22, 0x00, 0x20, 0x00, 0x00, 0x01};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(row[40 + j], expected[j]) << j;
  EXPECT_EQ(screen.HiResColorBitmap.ScanLine(74)[40], 0);
  EXPECT_EQ(row[48], 0);
}

TEST_F(HiResGigascreenFiles, EveryPixelTakesItsBitInBothFrames) {
  const Bytes file = testing::NoiseBytes(HiResGigascreenFileSize, 11);
  Open(file, "pic.hrg");
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 512; ++x) {
      // Column x / 16; its left eight pixels from the left bitmap, the right eight from
      // the right one.
      const int p = RowBaseOf(y / 8) + LineOffsetOf(y % 8) + x / 16 + (x % 16 < 8 ? 0 : BitmapAreaSize);
      const auto bit = [&](int frame) { return (file[frame * HiResFrameSize + p] >> (7 - x % 8)) & 1; };
      ASSERT_EQ(screen.HiResColorBitmap.IndexAt(x, y), bit(0) + 2 * bit(1)) << x << "," << y;
    }
}

TEST_F(HiResGigascreenFiles, ReadsAsFarAsTheFileGoes) {
  struct Case {
    std::size_t size;
    std::uint8_t firstByte;  // of every row: all bitmap bytes are FF where the file reaches
  };
  for (const Case& c :
       {Case{HiResFrameSize, 0x11}, Case{HiResGigascreenFileSize, 0x33}, Case{30000, 0x33}, Case{0, 0x00}}) {
    Bytes file(c.size, 0xFF);
    Open(file, "pic.hrg");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(screen.HiResColorBitmap.ScanLine(191)[255], c.firstByte) << c.size;
  }
}

TEST_F(HiResGigascreenFiles, OtherHighResolutionFilesAreReadAndNotDrawn) {
  Open(Bytes(HiResGigascreenFileSize, 0xFF), "pic.hrg");
  Open(Bytes(HiResGigascreenFileSize, 0xFF), "pic.hgr");
  EXPECT_EQ(outcome.Decoder, DecoderId::OtherHr);
  EXPECT_TRUE(outcome.Failure.Ok());
  EXPECT_EQ(screen.DisplayMode, 0);
  EXPECT_EQ(screen.WorkBitmap.IndexAt(0, 0), 0);
  EXPECT_EQ(screen.Border, Black);

  OpenMissing("missing.hgr");
  EXPECT_FALSE(outcome.Failure.Ok());
  OpenMissing("missing.hrg");
  EXPECT_FALSE(outcome.Failure.Ok());
  EXPECT_EQ(screen.DisplayMode, 0);
}

}  // namespace
}  // namespace kadris
