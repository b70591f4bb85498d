#include <gtest/gtest.h>

#include <vector>

#include "decoded_picture.h"
#include "hires_gigascreen.h"
#include "noise_bytes.h"

namespace kadris {
namespace {

constexpr int Frame2 = HiResFrameSize;

TEST(HiResMixTable, HoldsTheStatedRowsWithRedAndBlueExchanged) {
  using Row = std::array<std::uint8_t, 4>;
  EXPECT_EQ(HiResMixTable[0], (Row{0, 195, 195, 224}));
  EXPECT_EQ(HiResMixTable[8], (Row{60, 135, 73, 164}));
  EXPECT_EQ(HiResMixTable[9], (Row{63, 13, 13, 160}));
  EXPECT_EQ(HiResMixTable[43], (Row{72, 92, 131, 135}));
  EXPECT_EQ(HiResMixTable[58], (Row{44, 30, 194, 12}));
  EXPECT_EQ(HiResMixTable[63], (Row{224, 195, 195, 0}));
  // Entry 63 is red over bright red in MixedPalette; the selectors' blue shows as blue.
  EXPECT_EQ(MixedColorTable[63], (Rgb{230, 0, 0}));
  EXPECT_EQ(HiResMixColor(63), (Rgb{0, 0, 230}));
  EXPECT_EQ(HiResMixColor(160), (Rgb{254, 254, 0}));
}

class HiResGigascreenFiles : public DecodedPicture {
 protected:
  Rgb Entry(int i) const { return screen.HiResColorBitmap.Palette()[i]; }
};

TEST_F(HiResGigascreenFiles, SelectorsChooseTheFourColors) {
  struct Case {
    std::uint8_t control1, control2;
    Rgb paperPaper, inkPaper, paperInk, inkInk;  // entries 0, 1, 2, 3
  };
  constexpr Rgb grey{115, 115, 115};
  const Case cases[] = {
      {0x00, 0x00, {254, 254, 254}, grey, grey, Black},
      {0x38, 0x38, Black, grey, grey, {254, 254, 254}},
      {0x10, 0x10, {0, 254, 254}, grey, grey, {254, 0, 0}},
      {0x47, 0x08, HiResMixColor(164), HiResMixColor(135), HiResMixColor(73), HiResMixColor(60)},
  };
  for (const Case& c : cases) {
    Bytes file(HiResGigascreenFileSize, 0);
    file[Frame2 - 1] = c.control1;
    file[2 * Frame2 - 1] = c.control2;
    Open(file, "pic.hrg");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(screen.DisplayMode, 4);
    EXPECT_EQ(screen.Border, Black);
    EXPECT_EQ(Entry(0), c.paperPaper) << int(c.control1) << " " << int(c.control2);
    EXPECT_EQ(Entry(1), c.inkPaper);
    EXPECT_EQ(Entry(2), c.paperInk);
    EXPECT_EQ(Entry(3), c.inkInk);
    EXPECT_EQ(Entry(4), Black);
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
