#pragma once
// Sixteen-colour screen files (.SS4, .SCS4): a 4-bit picture stored line by line and two
// palettes of 7-bit colour numbers, shown as the even mix of the two.

#include <array>
#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// The picture, 192 lines of 128 bytes from the top (two pixels a byte), then palette A,
// four unread bytes, palette B and five unread bytes: 16 colour numbers in each palette.
inline constexpr int SixteenColorLineBytes = 128;
inline constexpr int SixteenColorPictureSize = 192 * SixteenColorLineBytes;
inline constexpr int SixteenColorPaletteSize = 16;
inline constexpr int SixteenColorPaletteAOffset = SixteenColorPictureSize;
inline constexpr int SixteenColorPaletteBOffset = SixteenColorPaletteAOffset + SixteenColorPaletteSize + 4;
inline constexpr int SixteenColorFileSize = SixteenColorPaletteBOffset + SixteenColorPaletteSize + 5;
static_assert(SixteenColorPaletteBOffset == 24596 && SixteenColorFileSize == 24617);

// Half the colour of each 7-bit colour number: two bits per component, the low one
// weighing 36 and the high one 72, and one brightness bit adding 18 to all three.
inline constexpr std::array<Rgb, 128> HalfColorTable = [] {
  enum Bit : unsigned {
    BlueLow = 0,
    RedLow = 1,
    GreenLow = 2,
    Bright = 3,
    BlueHigh = 4,
    RedHigh = 5,
    GreenHigh = 6
  };
  constexpr unsigned LowWeight = 36, HighWeight = 72, BrightWeight = 18;
  std::array<Rgb, 128> table{};
  for (unsigned n = 0; n < 128; ++n) {
    const auto bit = [n](Bit i) { return (n >> i) & 1; };
    const auto component = [&](Bit low, Bit high) {
      return static_cast<std::uint8_t>(LowWeight * bit(low) + HighWeight * bit(high) +
                                       BrightWeight * bit(Bright));
    };
    table[n] = {component(RedLow, RedHigh), component(GreenLow, GreenHigh), component(BlueLow, BlueHigh)};
  }
  return table;
}();

// The colour of a palette entry from its bytes in palettes A and B. Bit 7 carries no
// colour and is ignored.
constexpr Rgb SixteenColorEntry(std::uint8_t a, std::uint8_t b) {
  const Rgb ha = HalfColorTable[a & 0x7F], hb = HalfColorTable[b & 0x7F];
  return {static_cast<std::uint8_t>(ha.Red + hb.Red), static_cast<std::uint8_t>(ha.Green + hb.Green),
          static_cast<std::uint8_t>(ha.Blue + hb.Blue)};
}

// Draws `bytes` (SixteenColorFileSize of them) into SixteenColorBitmap, sets its 16 entries
// and shows it (DisplayMode 1). The border stays black.
Status DecodeSixteenColorFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
