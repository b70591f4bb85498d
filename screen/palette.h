#pragma once
// The Spectrum's colours and the constant tables every decoder looks them up in.

#include <array>
#include <cstdint>

namespace kadris {

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb Black{0, 0, 0};

// A colour number n (0..7) has bit 0 blue, bit 1 red, bit 2 green. Its ColorIndex numbers
// the fifteen distinct Spectrum colours: black is 0 whatever the bright bit, odd indices
// are the normal colours and even ones from 2 the bright colours.
constexpr std::uint8_t ColorIndexOf(unsigned n, unsigned bright) {
  return n == 0 ? 0 : static_cast<std::uint8_t>(2 * n - 1 + bright);
}

// The MixedPalette entry of colour c mixed with itself: c + 15 * c.
constexpr std::uint8_t SolidEntry(unsigned c) { return static_cast<std::uint8_t>(16 * c); }

namespace detail {

// Bits 0..2 of i with their weights reversed: bit 0 weighs 4 and bit 2 weighs 1.
constexpr unsigned ReverseColorBits(unsigned i) { return ((i & 1) << 2) | (i & 2) | ((i >> 2) & 1); }

template <typename Rule>
constexpr std::array<std::uint8_t, 16> SixteenByRule(Rule rule) {
  std::array<std::uint8_t, 16> table{};
  for (unsigned i = 0; i < 16; ++i) table[i] = rule(i & 7, i >> 3);
  return table;
}

// Level of one channel in ColorIndex c: 0 without the channel's bit, 202 for a normal
// colour, 254 for a bright one. `channelBit` is the bit of the colour number.
constexpr unsigned LevelRank(unsigned c, unsigned channelBit) {
  if (c == 0) return 0;
  const unsigned n = (c + 1) / 2;
  const bool bright = c % 2 == 0;
  if ((n & channelBit) == 0) return 0;
  return bright ? 2 : 1;
}

}  // namespace detail

// Index n + 8 * bright, n taken from the attribute's ink or paper bits.
inline constexpr std::array<std::uint8_t, 16> ColorIndexTable =
    detail::SixteenByRule([](unsigned n, unsigned bright) { return ColorIndexOf(n, bright); });

// Index: the three colour bits with their weights reversed, plus 8 * bright.
inline constexpr std::array<std::uint8_t, 16> ReversedColorIndexTable = detail::SixteenByRule(
    [](unsigned r, unsigned bright) { return ColorIndexOf(detail::ReverseColorBits(r), bright); });

// As ReversedColorIndexTable, giving the colour's SolidEntry.
inline constexpr std::array<std::uint8_t, 16> ReversedSolidTable =
    detail::SixteenByRule([](unsigned r, unsigned bright) {
      return SolidEntry(ColorIndexOf(detail::ReverseColorBits(r), bright));
    });

// How two channel levels (0, 202 or 254, by rank 0, 1, 2) show when mixed evenly. These
// are the measured levels of a gigascreen mix, not arithmetic means.
constexpr std::uint8_t ChannelBlend(unsigned rank1, unsigned rank2) {
  constexpr std::uint8_t blend[3][3] = {{0, 115, 157}, {115, 202, 230}, {157, 230, 254}};
  return blend[rank1][rank2];
}

namespace detail {

constexpr Rgb MixOf(unsigned c1, unsigned c2) {
  constexpr unsigned red = 2, green = 4, blue = 1;
  return {ChannelBlend(LevelRank(c1, red), LevelRank(c2, red)),
          ChannelBlend(LevelRank(c1, green), LevelRank(c2, green)),
          ChannelBlend(LevelRank(c1, blue), LevelRank(c2, blue))};
}

}  // namespace detail

inline constexpr int MixedColorCount = 225;

// Entry e = c1 + 15 * c2 shows ColorIndex c1 (first layer) mixed with c2 (second layer).
inline constexpr std::array<Rgb, MixedColorCount> MixedColorTable = [] {
  std::array<Rgb, MixedColorCount> table{};
  for (unsigned e = 0; e < MixedColorCount; ++e) table[e] = detail::MixOf(e % 15, e / 15);
  return table;
}();

// Entries past every mix of two colours: 225 is black, 226..255 a very dark blue.
inline constexpr Rgb BeyondMixColor{0, 0, 19};

// The WorkBitmap palette entry i as CreateScreenBitmaps sets it.
constexpr Rgb MixedPaletteEntry(unsigned i) {
  if (i < MixedColorCount) return MixedColorTable[i];
  return i == MixedColorCount ? Black : BeyondMixColor;
}

// Border of the formats that carry two border colour numbers a and b: entry a + 8 * b.
inline constexpr std::array<Rgb, 64> BorderColorTable = [] {
  std::array<Rgb, 64> table{};
  for (unsigned i = 0; i < 64; ++i)
    table[i] = MixedColorTable[ColorIndexOf(i & 7, 0) + 15 * ColorIndexOf(i >> 3, 0)];
  return table;
}();

// GrbBitmap's fixed palette: the pixel value is a colour byte GGGRRRBB.
constexpr Rgb GrbPalette(unsigned i) {
  return {static_cast<std::uint8_t>(((i >> 2) & 7) * 32), static_cast<std::uint8_t>((i >> 5) * 32),
          static_cast<std::uint8_t>((i & 3) * 64)};
}

}  // namespace kadris
