#pragma once
// Sixteen-colour screen files (.SS4, .SCS4): a 4-bit picture stored line by line and two
// palettes of 7-bit colour numbers, shown as the even mix of the two.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "image_file.h"
#include "screen.h"

namespace kadris {

inline constexpr int SixteenColorPictureSize = 192 * 128;
inline constexpr int SixteenColorPaletteAOffset = 24576;
inline constexpr int SixteenColorPaletteBOffset = 24596;
inline constexpr int SixteenColorFileSize = 24617;

// Half the colour of each 7-bit colour number: two bits per component (low bit weighs 36,
// high bit 72) and one brightness bit adding 18 to all three. Bit 0/4 blue, 1/5 red,
// 2/6 green, 3 bright.
inline constexpr std::array<Rgb, 128> HalfColorTable = [] {
  std::array<Rgb, 128> table{};
  for (unsigned n = 0; n < 128; ++n) {
    const auto bit = [n](unsigned i) { return (n >> i) & 1; };
    const unsigned bright = 18 * bit(3);
    table[n] = {static_cast<std::uint8_t>(36 * bit(1) + 72 * bit(5) + bright),
                static_cast<std::uint8_t>(36 * bit(2) + 72 * bit(6) + bright),
                static_cast<std::uint8_t>(36 * bit(0) + 72 * bit(4) + bright)};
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

// Draws a buffer of SixteenColorFileSize bytes into SixteenColorBitmap, sets its 16
// entries and shows it (DisplayMode 1). The border stays black.
void DrawSixteenColor(Screen& screen, std::span<const std::uint8_t> buffer);

}  // namespace kadris
