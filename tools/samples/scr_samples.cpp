#include "sample.h"
#include "screen_bytes.h"

namespace kadris {
namespace {

// Eight colour bars, normal in the top half and bright in the bottom half, with a
// diagonal stripe of ink through every cell.
std::vector<std::uint8_t> ColorBarsScreen() {
  std::vector<std::uint8_t> file(StandardScreenSize);
  FillBitmapArea(file.data(), [](int y, int) { return static_cast<std::uint8_t>(0x80 >> (y % 8)); });
  for (int y = 0; y < ScreenHeight; y += 8)
    for (int column = 0; column < 32; ++column) {
      const int bar = column / 4;
      file[BitmapAreaSize + AttributeOffsetOf(y, column)] = Attribute(7 - bar, bar, y >= 96 ? 1 : 0);
    }
  return file;
}

// A checkerboard of 8x8 squares, white on black.
std::vector<std::uint8_t> BitmapOnlyScreen() {
  std::vector<std::uint8_t> file(BitmapAreaSize);
  FillBitmapArea(file.data(), [](int y, int column) {
    return static_cast<std::uint8_t>(((y / 8 + column) % 2) ? 0xFF : 0x00);
  });
  return file;
}

// Colour bars in four palettes of the palette block, one per quarter of the rows.
std::vector<std::uint8_t> PaletteScreen() {
  std::vector<std::uint8_t> file(6976);
  FillBitmapArea(file.data(),
                 [](int, int column) { return static_cast<std::uint8_t>(column % 2 ? 0xF0 : 0x0F); });
  for (int y = 0; y < ScreenHeight; y += 8)
    for (int column = 0; column < 32; ++column) {
      const int palette = y / 48;
      const int ink = column / 4;
      file[BitmapAreaSize + AttributeOffsetOf(y, column)] =
          static_cast<std::uint8_t>(ink | ((7 - ink) << 3) | (palette << 6));
    }
  for (int p = 0; p < 4; ++p)
    for (int n = 0; n < 16; ++n)  // GGGRRRBB ramps: each palette leans on one channel
      file[StandardScreenSize + 16 * p + n] = static_cast<std::uint8_t>(p == 0   ? (n % 8) << 5
                                                                        : p == 1 ? (n % 8) << 2
                                                                        : p == 2 ? n % 4
                                                                                 : 0xFF - 0x24 * (n % 8));
  return file;
}

// Every pixel line of a cell in its own colour: the 8x1 colour mode's rainbow.
std::vector<std::uint8_t> EightByOneScreen() {
  std::vector<std::uint8_t> file(2 * BitmapAreaSize);
  FillBitmapArea(file.data(),
                 [](int, int column) { return static_cast<std::uint8_t>(column % 2 ? 0xAA : 0xFF); });
  FillBitmapArea(file.data() + BitmapAreaSize,
                 [](int y, int column) { return Attribute(y % 8, 7 - (column % 8), (y / 96)); });
  return file;
}

// A fine 512-pixel pattern: vertical lines one pixel apart, with a diagonal band.
std::vector<std::uint8_t> HiResScreen() {
  std::vector<std::uint8_t> file(2 * BitmapAreaSize + 1);
  FillBitmapArea(file.data(), [](int y, int column) {
    return static_cast<std::uint8_t>((column == y / 6) ? 0xFF : 0xAA);
  });
  FillBitmapArea(file.data() + BitmapAreaSize, [](int y, int column) {
    return static_cast<std::uint8_t>((column == y / 6) ? 0xFF : 0x55);
  });
  file[2 * BitmapAreaSize] = 1 << 3;  // colour pair 1: bright blue on bright yellow
  return file;
}

}  // namespace

std::vector<Sample> ScrSamples() {
  return {{"bars.scr", ColorBarsScreen()},
          {"checker-6144.scr", BitmapOnlyScreen()},
          {"palette-6976.scr", PaletteScreen()},
          {"rainbow-8x1.scr", EightByOneScreen()},
          {"lines-512.scr", HiResScreen()}};
}

}  // namespace kadris
