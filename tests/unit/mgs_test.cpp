#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "decoded_picture.h"
#include "mgs.h"
#include "noise_bytes.h"
#include "screen_walk.h"

namespace kadris {
namespace {

class MgsFiles : public DecodedPicture {};

TEST_F(MgsFiles, TakesColorsOfTheLineOrOfTheRowsTopLineByMode) {
  struct Case {
    std::uint8_t mode;
    int y;          // pixel line drawn, column 5
    int colorLine;  // the pixel line whose colours it takes
  };
  const Case cases[] = {
      {2, 100, 100},  {4, 100, 100}, {0, 100, 96}, {3, 100, 96}, {8, 100, 96},  {9, 100, 96},
      {255, 100, 96}, {1, 100, 100}, {1, 36, 32},  {1, 64, 64},  {1, 191, 191},
  };
  for (const Case& c : cases) {
    Bytes file(MgsLayoutSize, 0);
    file[MgsModeOffset] = c.mode;
    file[7 + c.y * 32 + 5] = 0xF0;
    file[6151 + c.y * 32 + 5] = 0x3C;
    const int k = c.colorLine * 64 + 5 * 2;
    file[12295 + k] = 14;  // layer 1 ink bright white, paper black
    file[24583 + k] = 3;   // layer 2 ink red, paper black
    Open(file, "pic.mgs");
    ASSERT_TRUE(outcome.Failure.Ok());
    const std::uint8_t expected[8] = {14, 14, 59, 59, 45, 45, 0, 0};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(Work(40 + i, c.y), expected[i])
          << "mode " << int(c.mode) << " line " << c.y << " pixel " << i;
    EXPECT_EQ(screen.DisplayMode, 0);
  }
}

TEST_F(MgsFiles, BorderMixesBothLayersLowThreeBits) {
  struct Case {
    std::uint8_t border1, border2;
    Rgb expected;
  };
  for (const Case& c : {Case{1, 2, {115, 0, 115}}, Case{9, 0xFA, {115, 0, 115}}, Case{7, 7, {202, 202, 202}},
                        Case{0, 0, Black}, Case{4, 0, {0, 115, 0}}}) {
    Bytes file(MgsLayoutSize, 0);
    file[MgsBorder1Offset] = c.border1;
    file[MgsBorder2Offset] = c.border2;
    Open(file, "pic.mgs");
    EXPECT_EQ(screen.Border, c.expected) << int(c.border1) << " " << int(c.border2);
  }
}

TEST_F(MgsFiles, ReadsAsFarAsTheFileGoes) {
  // Every byte 1: both bitmaps all ink, layer-1 ink 1 and layer-2 ink 1 where the file
  // reaches them. Colour bytes above 14 are not rejected: the sum wraps at 256. Border
  // bytes count by their low three bits.
  struct Case {
    std::size_t size;
    std::uint8_t fill;
    std::uint8_t pixel;  // of the bottom right corner
    Rgb border;
  };
  const Case cases[] = {
      {0, 1, 0, Black},
      {MgsColors2Offset, 1, 1, {0, 0, 202}},
      {MgsLayoutSize, 1, 16, {0, 0, 202}},
      {40000, 1, 16, {0, 0, 202}},
      {MgsLayoutSize, 20, static_cast<std::uint8_t>(20 + 15 * 20), {0, 202, 0}},
  };
  for (const Case& c : cases) {
    Open(Bytes(c.size, c.fill), "pic.mgs");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(Work(255, 191), c.pixel) << c.size;
    EXPECT_EQ(screen.Border, c.border) << c.size;
  }
}

TEST_F(MgsFiles, AnUnreadableFileShowsBlack) {
  OpenMissing("missing.mgs");
  EXPECT_FALSE(outcome.Failure.Ok());
  EXPECT_EQ(screen.Border, Black);
}

}  // namespace
}  // namespace kadris
