#include "mix_chart.h"
#include "sample.h"

namespace kadris {
namespace {

constexpr int LinearOffsetOf(int y, int column) { return y * 32 + column; }

// Colour bars whose ink changes on every attribute line, over stripes that are interleaved
// (.MLT, .IFL) or linear (.MC) in the file, and a fine checkerboard in the bottom third.
std::vector<std::uint8_t> RainbowFile(bool linear, int linesPerAttribute) {
  std::vector<std::uint8_t> file(static_cast<std::size_t>(BitmapAreaSize + (192 / linesPerAttribute) * 32));
  for (int y = 0; y < ScreenHeight; ++y)
    for (int column = 0; column < 32; ++column) {
      const std::uint8_t pixels = y >= 128 ? (y % 2 ? 0xAA : 0x55) : (column % 2 ? 0xF0 : 0x0F);
      file[static_cast<std::size_t>(linear ? LinearOffsetOf(y, column) : BitmapOffsetOf(y, column))] = pixels;
    }
  for (int line = 0; line < 192 / linesPerAttribute; ++line)
    for (int column = 0; column < 32; ++column)
      file[std::size_t{BitmapAreaSize} + std::size_t(line) * 32 + std::size_t(column)] =
          Attribute(1 + line % 7, column / 4, (line / 8) % 2);
  return file;
}

// Two .MC pictures: the mix chart with each chart square's layer-1 colour dropping to black
// on its odd lines, so the 8 x 1 attributes show; below it, fine stripes of both layers.
std::vector<std::uint8_t> MixedPair() {
  std::vector<std::uint8_t> file(4 * BitmapAreaSize);
  for (int layer = 1; layer <= 2; ++layer) {
    std::uint8_t* const half = file.data() + (layer - 1) * 2 * BitmapAreaSize;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int column = 0; column < 32; ++column) {
        const int o = LinearOffsetOf(y, column);
        if (y < 16 * 8) {
          half[o] = 0;
          half[BitmapAreaSize + o] = layer == 1 && y % 2 ? 0 : MixChartAttribute(layer, y / 8, column);
        } else {
          half[o] = static_cast<std::uint8_t>(layer == 1 ? 0xCC : 0xF0);
          half[BitmapAreaSize + o] = layer == 1 ? Attribute(y % 8, 0, 1) : Attribute(column % 8, 1, 0);
        }
      }
  }
  return file;
}

}  // namespace

std::vector<Sample> MulticolorSamples() {
  return {{"rainbow.mlt", RainbowFile(false, 1)},
          {"rainbow.ifl", RainbowFile(false, 2)},
          {"rainbow.mc", RainbowFile(true, 1)},
          {"mix-chart.mcx", MixedPair()}};
}

}  // namespace kadris
