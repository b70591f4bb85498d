#include <gtest/gtest.h>

#include <vector>

#include "open_image.h"
#include "temp_dir.h"
#include "tricolor.h"

namespace kadris {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TricolorEntryTable, HoldsTheBrightColourOfEachComponentMix) {
  const std::array<std::uint8_t, 8> expected = {0, 64, 128, 192, 32, 96, 160, 224};
  EXPECT_EQ(TricolorEntryTable, expected);
  EXPECT_EQ(MixedPaletteEntry(TricolorEntryTable[3]), (Rgb{254, 254, 0}));
  EXPECT_EQ(MixedPaletteEntry(TricolorEntryTable[4]), (Rgb{0, 0, 254}));
}

class TricolorFiles : public ::testing::Test {
 protected:
  void Open(const Bytes& bytes, const char* name = "pic.rgb") {
    outcome = OpenImageFile(screen, dir.Write(name, bytes));
  }
  std::uint8_t Work(int x, int y) const { return screen.WorkBitmap.IndexAt(x, y); }

  testing::TempDir dir;
  Screen screen;
  OpenOutcome outcome;
};

TEST_F(TricolorFiles, LaysTheThreePlanesOverEachOther) {
  // Pixel line 9 (character row 1, line 1), column 3: offset 32 + 256 + 3 in each plane.
  constexpr int p = 32 + 256 + 3;
  Bytes file(TricolorFileSize, 0);
  file[p] = 0xF0;
  file[6144 + p] = 0xCC;
  file[12288 + p] = 0xAA;
  for (const char* name : {"pic.rgb", "pic.3"}) {
    Open(file, name);
    ASSERT_FALSE(outcome.Failure);
    const std::uint8_t expected[8] = {224, 192, 96, 64, 160, 128, 32, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Work(24 + k, 9), expected[k]) << name << " pixel " << k;
    EXPECT_EQ(Work(24, 8), 0);
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(screen.Border, Black);
  }
}

TEST_F(TricolorFiles, ReadsAsFarAsTheFileGoes) {
  struct Case {
    std::size_t size;
    std::uint8_t expected;  // the entry of a pixel set in every plane the file reaches
  };
  for (const Case& c : {Case{6144, 64}, Case{12288, 192}, Case{18432, 224}, Case{20000, 224}, Case{0, 0}}) {
    Open(Bytes(c.size, 0xFF));
    ASSERT_FALSE(outcome.Failure);
    EXPECT_EQ(Work(0, 0), c.expected) << c.size;
    EXPECT_EQ(Work(255, 191), c.expected) << c.size;
  }
}

TEST_F(TricolorFiles, AnUnreadableFileShowsBlack) {
  Open(Bytes(TricolorFileSize, 0xFF));
  outcome = OpenImageFile(screen, dir / "missing.rgb");
  EXPECT_TRUE(outcome.Failure);
  EXPECT_EQ(Work(0, 0), 0);
}

}  // namespace
}  // namespace kadris
