/*
 * Checks each fast pixel routine against one reference: Plotted runs PlotEightPixels into eight
 * zeroed bytes and Stored unpacks a 64-bit word with StorePixels, so a word-built result, a
 * sixteen-group result, an attribute-table entry and a nibble table can each be compared byte for
 * byte with what the reference plots.
 */
#include "eight_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace kadris {
namespace {

using Eight = std::array<std::uint8_t, 8>;

Eight Plotted(const EightPixelInputs& in) {
  Eight pixels{};
  PlotEightPixels(pixels.data(), in);
  return pixels;
}

Eight Stored(std::uint64_t word) {
  Eight pixels{};
  StorePixels(pixels.data(), word);
  return pixels;
}

TEST(PlotEightPixels, FollowsTheRuleLeftmostBitFirstAndWrapsEachPixel) {
  struct Case {
    EightPixelInputs in;
    Eight expected;
  };
  // The fields run bitmap 1, bitmap 2, ink 1, ink 2, paper 1, paper 2, and each pixel adds layer
  // 1's colour to layer 2's. In the first case pixel 2 has both bits set, giving 14 + 45 = 59. In
  // the third, pixel 0 gives 200 + 100 = 300, which wraps to 44.
  const Case cases[] = {
      {{0xF0, 0x3C, 14, 45, 0, 0}, {14, 14, 59, 59, 45, 45, 0, 0}},
      {{0x81, 0x00, 7, 0, 3, 0}, {7, 3, 3, 3, 3, 3, 3, 7}},
      // Sums past 255 wrap in their own pixel and never carry into the neighbour.
      {{0xFF, 0xAA, 200, 100, 0, 1}, {44, 201, 44, 201, 44, 201, 44, 201}},
  };
  for (const Case& c : cases) EXPECT_EQ(Plotted(c.in), c.expected);
  // Guard bytes at 0xAA on both sides of the eight written bytes show that the plot stays inside
  // its group.
  std::vector<std::uint8_t> row(24, 0xAA);
  PlotEightPixels(row.data() + 8, {0xFF, 0, 1, 0, 0, 0});
  EXPECT_EQ(row[7], 0xAA);
  EXPECT_EQ(row[16], 0xAA);
}

// The pixel words the decoders use plot what the rule plots: every pair of bitmap bytes,
// with every colour an attribute can give each layer.
TEST(PixelWords, PlotWhatTheRulePlots) {
  std::mt19937 random(11);
  for (unsigned b1 = 0; b1 < 256; ++b1)
    for (unsigned b2 = 0; b2 < 256; ++b2) {
      // Layer 1 gets 0..14 and layer 2 gets multiples of 15 up to 210, so a sum is at most 224.
      const auto color = [&](unsigned weight) { return static_cast<std::uint8_t>(weight * (random() % 15)); };
      const EightPixelInputs in{static_cast<std::uint8_t>(b1),
                                static_cast<std::uint8_t>(b2),
                                color(1),
                                color(15),
                                color(1),
                                color(15)};
      // Each layer's word comes from its ink and paper words and its bitmap byte, and AddLayers
      // sums the two layers.
      const std::uint64_t word = AddLayers(EightPixels(ColorWordsOf(in.Ink1, in.Paper1), in.PixelByte1),
                                           EightPixels(ColorWordsOf(in.Ink2, in.Paper2), in.PixelByte2));
      ASSERT_EQ(Stored(word), Plotted(in)) << b1 << ' ' << b2;
      // One layer takes any colour byte.
      const EightPixelInputs oneLayer{
          in.PixelByte1, 0, static_cast<std::uint8_t>(random()), 0, static_cast<std::uint8_t>(random()), 0};
      ASSERT_EQ(Stored(EightPixels(ColorWordsOf(oneLayer.Ink1, oneLayer.Paper1), in.PixelByte1)),
                Plotted(oneLayer))
          << b1;
    }
}

// Sixteen groups at once plot what the rule plots for each group.
TEST(PixelLanes, PlotWhatTheRulePlotsForEveryGroup) {
  std::mt19937 random(3);
  for (int round = 0; round < 4096; ++round) {
    std::array<std::array<std::uint8_t, 16>, 6> bytes{};
    for (auto& lane : bytes)
      for (std::uint8_t& b : lane) b = static_cast<std::uint8_t>(random());
    // SplitPairs takes layer 1's ink and paper interleaved, pair j being (ink j, paper j).
    std::array<std::uint8_t, 32> pairs{};
    for (int j = 0; j < 16; ++j) {
      pairs[2 * j] = bytes[2][j];
      pairs[2 * j + 1] = bytes[4][j];
    }
    SixteenGroups in;
    in.PixelBytes1 = LoadLanes(bytes[0].data());
    in.PixelBytes2 = LoadLanes(bytes[1].data());
    SplitPairs(pairs.data(), in.Inks1, in.Papers1);
    in.Inks2 = LoadLanes(bytes[3].data());
    in.Papers2 = LoadLanes(bytes[5].data());
    std::array<std::uint8_t, 128> plotted{};
    PlotSixteenGroups(plotted.data(), in);
    for (int j = 0; j < 16; ++j) {
      const Eight expected =
          Plotted({bytes[0][j], bytes[1][j], bytes[2][j], bytes[3][j], bytes[4][j], bytes[5][j]});
      // Group j's eight pixels start at byte 8 * j of the 128-byte output.
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), plotted.begin() + 8 * j)) << "group " << j;
    }
  }
}

// The attribute tables hold the colours the attribute byte names: ColorIndex n = 0 for
// black, 2n - 1 + bright otherwise; the flash bit takes no part.
TEST(PixelWords, AttributeTablesHoldInkAndPaperOfEveryAttribute) {
  // Attribute 0x4A has bright 1, ink 2 giving index 4, and paper 1 giving index 2; bit 7 is never
  // read.
  const auto colorIndex = [](unsigned n, unsigned bright) { return n == 0 ? 0u : 2 * n - 1 + bright; };
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned bright = (a >> 6) & 1;
    const unsigned ink = colorIndex(a & 7, bright), paper = colorIndex((a >> 3) & 7, bright);
    const struct {
      const ColorWords& words;
      unsigned weight;
    } tables[] = {{Layer1Words[a], 1}, {Layer2Words[a], 15}, {SolidWords[a], 16}};
    for (const auto& t : tables) {
      // 0xB4 has both set and clear bits, so both ink and paper are checked.
      const EightPixelInputs in{
          0xB4, 0, static_cast<std::uint8_t>(t.weight * ink), 0, static_cast<std::uint8_t>(t.weight * paper),
          0};
      ASSERT_EQ(Stored(EightPixels(t.words, 0xB4)), Plotted(in))
          << "attribute " << a << " weight " << t.weight;
    }
  }
}

TEST(PixelNibbles, HoldTwoPixelsAByteLeftInTheHighHalf) {
  for (unsigned b = 0; b < 256; ++b) {
    std::array<std::uint8_t, 4> bytes{};
    StoreNibbles(bytes.data(), PixelNibbles[b]);
    for (unsigned x = 0; x < 8; ++x) {
      // An even pixel sits in the high nibble of byte x / 2. For b = 0x80, bytes[0] is 0x10.
      const unsigned nibble = x % 2 == 0 ? bytes[x / 2] >> 4 : bytes[x / 2] & 15;
      ASSERT_EQ(nibble, (b >> (7 - x)) & 1) << b << " pixel " << x;
    }
  }
}

}  // namespace
}  // namespace kadris
