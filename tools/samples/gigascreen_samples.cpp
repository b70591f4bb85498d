#include "mix_chart.h"
#include "sample.h"

namespace kadris {
namespace {

// The mix chart above a band of fine stripes in which each screen draws its own diagonal,
// so every cell of the band shows four colours.
std::vector<std::uint8_t> MixChartScreens() {
  std::vector<std::uint8_t> file(2 * StandardScreenSize);
  for (int layer = 1; layer <= 2; ++layer) {
    std::uint8_t* const screen = file.data() + (layer - 1) * StandardScreenSize;
    FillBitmapArea(screen, [layer](int y, int) {
      if (y < 16 * 8) return std::uint8_t{0};
      return static_cast<std::uint8_t>(layer == 1 ? 0x80 >> (y % 8) : 0x01 << (y % 8));
    });
    for (int row = 0; row < 24; ++row)
      for (int column = 0; column < 32; ++column)
        screen[BitmapAreaSize + row * 32 + column] = row < 16     ? MixChartAttribute(layer, row, column)
                                                     : layer == 1 ? Attribute(column % 8, 0, 1)
                                                                  : Attribute(7 - column % 8, 1, 0);
  }
  return file;
}

}  // namespace

// The two extensions of the one layout, so that each has a picture to show.
std::vector<Sample> GigascreenSamples() {
  return {{"mix-chart.img", MixChartScreens()}, {"mix-chart.gsc", MixChartScreens()}};
}

}  // namespace kadris
