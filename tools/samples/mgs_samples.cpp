#include "sample.h"
#include "screen.h"

namespace kadris {
namespace {

constexpr int Bitmap1 = 7;
constexpr int Bitmap2 = Bitmap1 + BitmapAreaSize;
constexpr int Colors1 = Bitmap2 + BitmapAreaSize;
constexpr int Colors2 = Colors1 + 2 * BitmapAreaSize;

// The mix chart: cell (c1, c2) of 16 by 12 pixels shows layer-1 colour c1 over layer-2
// colour c2, every one of the 225 mixes. The strip on the right and the band at the
// bottom cross alternate pixels of the two layers; every pixel line has its own colours.
std::vector<std::uint8_t> MgsMixChart() {
  std::vector<std::uint8_t> file(Colors2 + 2 * BitmapAreaSize);
  file[4] = 2;  // a colour line for every pixel line
  file[5] = 2;  // border: red over cyan
  file[6] = 5;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int column = 0; column < 32; ++column) {
      const bool chart = y < 180 && column < 30;
      file[Bitmap1 + y * 32 + column] = chart ? 0xFF : 0xAA;
      file[Bitmap2 + y * 32 + column] = chart ? 0xFF : static_cast<std::uint8_t>(y % 2 ? 0x55 : 0xAA);
      const int color = y * 64 + column * 2;
      file[Colors1 + color] = static_cast<std::uint8_t>(chart ? column / 2 : 14);
      file[Colors1 + color + 1] = static_cast<std::uint8_t>(chart ? 0 : 3);
      file[Colors2 + color] = static_cast<std::uint8_t>(chart ? y / 12 : 9);
      file[Colors2 + color + 1] = static_cast<std::uint8_t>(chart ? 0 : column % 8 + 1);
    }
  return file;
}

}  // namespace

std::vector<Sample> MgsSamples() { return {{"mix-chart.mgs", MgsMixChart()}}; }

}  // namespace kadris
