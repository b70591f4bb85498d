#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "decoded_picture.h"
#include "mgs.h"
#include "noise_bytes.h"
#include "screen_walk.h"

namespace kadris {
namespace {

// Where each mode takes its colours from: multiblock_and_mgs_test.cpp.
class MgsFiles : public DecodedPicture {};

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
