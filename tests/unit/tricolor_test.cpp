/*
 * Tests the three-plane tricolour format. Each of three 6144-byte planes in the standard screen
 * layout gives one bit per pixel, and the three bits select one of eight entries in
 * TricolorEntryTable, written into the work bitmap. Files may be shorter than three planes, and an
 * unreadable file must leave black.
 */
#include <gtest/gtest.h>

#include <vector>

#include "decoded_picture.h"
#include "noise_bytes.h"
#include "tricolor.h"

namespace kadris {
namespace {

// The index is plane 0 bit + 2 * plane 1 bit + 4 * plane 2 bit. Entry 3 (planes 0 and 1) shows
// yellow, and entry 4 (plane 2 only) shows blue.
TEST(TricolorEntryTable, HoldsTheBrightColorOfEachComponentMix) {
  const std::array<std::uint8_t, 8> expected = {0, 64, 128, 192, 32, 96, 160, 224};
  EXPECT_EQ(TricolorEntryTable, expected);
  EXPECT_EQ(MixedPaletteEntry(TricolorEntryTable[3]), (Rgb{254, 254, 0}));
  EXPECT_EQ(MixedPaletteEntry(TricolorEntryTable[4]), (Rgb{0, 0, 254}));
}

class TricolorFiles : public DecodedPicture {};

// Pixel k takes bit 7-k of 0xF0, 0xCC and 0xAA. For pixel 2 these are 1, 0, 1, so the index is 5
// and the entry is 96.
TEST_F(TricolorFiles, LaysTheThreePlanesOverEachOther) {
  // Pixel line 9 (character row 1, line 1), column 3: offset 32 + 256 + 3 in each plane.
  constexpr int p = 32 + 256 + 3;
  Bytes file(TricolorFileSize, 0);
  file[p] = 0xF0;
  file[6144 + p] = 0xCC;
  file[12288 + p] = 0xAA;
  for (const char* name : {"pic.rgb", "pic.3"}) {
    Open(file, name);
    ASSERT_TRUE(outcome.Failure.Ok());
    const std::uint8_t expected[8] = {224, 192, 96, 64, 160, 128, 32, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Work(24 + k, 9), expected[k]) << name << " pixel " << k;
    EXPECT_EQ(Work(24, 8), 0);
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(screen.Border, Black);
  }
}

TEST_F(TricolorFiles, EveryPixelTakesItsThreeBits) {
  const Bytes file = testing::NoiseBytes(TricolorFileSize, 7);
  Open(file, "pic.rgb");
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 256; ++x) {
      // The same layout from the helpers: character row base, plus the line offset within the
      // character, plus the byte column.
      const int p = RowBaseOf(y / 8) + LineOffsetOf(y % 8) + x / 8;
      // Bit 7 of a byte is its leftmost pixel, so x % 8 == 0 reads bit 7.
      const auto bit = [&](int plane) { return (file[plane * 6144 + p] >> (7 - x % 8)) & 1; };
      ASSERT_EQ(Work(x, y), TricolorEntryTable[bit(0) + 2 * bit(1) + 4 * bit(2)]) << x << "," << y;
    }
}

TEST_F(TricolorFiles, ReadsAsFarAsTheFileGoes) {
  struct Case {
    std::size_t size;
    std::uint8_t expected;  // the entry of a pixel set in every plane the file reaches
  };
  // With all bytes 0xFF, each full plane the file reaches adds its bit. One plane gives 64 (index
  // 1), two give 192 (index 3), three give 224. Extra bytes are ignored, and an empty file gives
  // 0.
  for (const Case& c : {Case{6144, 64}, Case{12288, 192}, Case{18432, 224}, Case{20000, 224}, Case{0, 0}}) {
    Open(Bytes(c.size, 0xFF), "pic.rgb");
    ASSERT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(Work(0, 0), c.expected) << c.size;
    EXPECT_EQ(Work(255, 191), c.expected) << c.size;
  }
}

// A white picture is opened first, so the check proves the failed open clears it rather than
// leaving the old picture.
TEST_F(TricolorFiles, AnUnreadableFileShowsBlack) {
  Open(Bytes(TricolorFileSize, 0xFF), "pic.rgb");
  OpenMissing("missing.rgb");
  EXPECT_FALSE(outcome.Failure.Ok());
  EXPECT_EQ(Work(0, 0), 0);
}

}  // namespace
}  // namespace kadris
