/*
 * Pins the palette tables. ColorIndexOf folds an ink number and bright bit into 15 colour indices
 * with a single black. Gigascreen pairs mix through entries c1 + 15 * c2. The border table mixes
 * two 3-bit colours, and GrbPalette decodes 8-bit green-red-blue. Where a fresh Screen holds a
 * bitmap palette, the test checks that palette against the same values.
 */
#include <gtest/gtest.h>

#include "palette.h"
#include "screen.h"

namespace kadris {
namespace {

// The results fit 2 * colour - 1 + bright for non-black colours: colour 7 with bright 1 gives 13 +
// 1 = 14.
TEST(ColorIndex, BlackIsOneEntryWhateverTheBrightBit) {
  EXPECT_EQ(ColorIndexOf(0, 0), 0);
  EXPECT_EQ(ColorIndexOf(0, 1), 0);
  EXPECT_EQ(ColorIndexOf(1, 0), 1);
  EXPECT_EQ(ColorIndexOf(1, 1), 2);
  EXPECT_EQ(ColorIndexOf(7, 1), 14);
}

TEST(ColorIndex, LookupTablesHoldTheStatedValues) {
  // The direct table is indexed by bright * 8 + colour and matches ColorIndexOf. The reversed
  // table reads the colour's three bits in reverse order: index 4 reads as colour 1 and gives 1.
  // Each solid entry is 16 times the reversed one: 7 gives 112.
  constexpr std::array<std::uint8_t, 16> direct = {0, 1, 3, 5, 7, 9, 11, 13, 0, 2, 4, 6, 8, 10, 12, 14};
  constexpr std::array<std::uint8_t, 16> reversed = {0, 7, 3, 11, 1, 9, 5, 13, 0, 8, 4, 12, 2, 10, 6, 14};
  constexpr std::array<std::uint8_t, 16> solid = {0, 112, 48, 176, 16, 144, 80, 208,
                                                  0, 128, 64, 192, 32, 160, 96, 224};
  EXPECT_EQ(ColorIndexTable, direct);
  EXPECT_EQ(ReversedColorIndexTable, reversed);
  EXPECT_EQ(ReversedSolidTable, solid);
}

struct EntryCase {
  unsigned entry;
  Rgb color;
};

class MixedPaletteEntries : public ::testing::TestWithParam<EntryCase> {};

// Each entry is c1 + 15 * c2: 59 = 14 + 15 * 3 is bright white over red. The same table fills a
// fresh Screen's work-bitmap palette.
TEST_P(MixedPaletteEntries, HaveTheirColor) {
  EXPECT_EQ(MixedPaletteEntry(GetParam().entry), GetParam().color);
  EXPECT_EQ(Screen().WorkBitmap.Palette()[GetParam().entry], GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Pinned, MixedPaletteEntries,
                         ::testing::Values(EntryCase{1, {0, 0, 115}},        // blue over black
                                           EntryCase{17, {0, 0, 230}},       // bright blue over blue
                                           EntryCase{59, {230, 157, 157}},   // bright white over red
                                           EntryCase{67, {157, 115, 0}},     // green over bright red
                                           EntryCase{195, {115, 115, 115}},  // black over white
                                           EntryCase{208, {202, 202, 202}},  // white alone
                                           EntryCase{213, {230, 157, 157}},  // red over bright white
                                           EntryCase{224, {254, 254, 254}},  // bright white alone
                                           EntryCase{225, {0, 0, 0}}, EntryCase{226, {0, 0, 19}},
                                           EntryCase{255, {0, 0, 19}}));

TEST(MixedPalette, SolidEntriesShowTheUnmixedColors) {
  // SolidEntry(c) = c + 15 * c pairs a colour with itself and shows it unmixed: 202 for a normal
  // channel, 254 for a bright one.
  const Rgb unmixed[15] = {{0, 0, 0},     {0, 0, 202},   {0, 0, 254},   {202, 0, 0},     {254, 0, 0},
                           {202, 0, 202}, {254, 0, 254}, {0, 202, 0},   {0, 254, 0},     {0, 202, 202},
                           {0, 254, 254}, {202, 202, 0}, {254, 254, 0}, {202, 202, 202}, {254, 254, 254}};
  for (unsigned c = 0; c < 15; ++c) EXPECT_EQ(MixedColorTable[SolidEntry(c)], unmixed[c]) << c;
}

TEST(MixedPalette, MixingIsSymmetric) {
  for (unsigned c1 = 0; c1 < 15; ++c1)
    for (unsigned c2 = 0; c2 < 15; ++c2)
      EXPECT_EQ(MixedColorTable[c1 + 15 * c2], MixedColorTable[c2 + 15 * c1]) << c1 << "," << c2;
}

// Index a + 8 * b mixes two 3-bit colours: blue with black gives 115 blue, and red with blue gives
// 115 in both channels.
TEST(BorderColorTable, MixesTwoNormalColors) {
  EXPECT_EQ(BorderColorTable[1 + 8 * 0], (Rgb{0, 0, 115}));
  EXPECT_EQ(BorderColorTable[2 + 8 * 1], (Rgb{115, 0, 115}));
  EXPECT_EQ(BorderColorTable[7 + 8 * 7], (Rgb{202, 202, 202}));
  EXPECT_EQ(BorderColorTable[0], Black);
}

// Green comes from the top three bits, red from the middle three and blue from the low two. So
// 0xE0 gives green 224, while blue 1 gives 64 and blue 3 gives 192. The screen's GRB bitmap
// palette holds the same values.
TEST(GrbPalette, DecodesGreenRedBlueBits) {
  EXPECT_EQ(GrbPalette(1), (Rgb{0, 0, 64}));
  EXPECT_EQ(GrbPalette(0x1C), (Rgb{224, 0, 0}));
  EXPECT_EQ(GrbPalette(0xE0), (Rgb{0, 224, 0}));
  EXPECT_EQ(GrbPalette(255), (Rgb{224, 224, 192}));
  EXPECT_EQ(Screen().GrbBitmap.Palette()[255], (Rgb{224, 224, 192}));
}

}  // namespace
}  // namespace kadris
