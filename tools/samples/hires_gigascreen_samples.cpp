#include "sample.h"
#include "screen_bytes.h"

namespace kadris {
namespace {

constexpr int FrameSize = 2 * BitmapAreaSize + 1;

// Top half: four bars of the four pixel values (paper/paper, ink/paper, paper/ink,
// ink/ink). Bottom half: one-pixel vertical lines in frame 1 crossed by diagonal bands in
// frame 2, the 512-pixel detail the format exists for.
std::vector<std::uint8_t> HiResMixChart() {
  std::vector<std::uint8_t> file(2 * FrameSize);
  for (int frame = 0; frame < 2; ++frame) {
    std::uint8_t* left = file.data() + frame * FrameSize;
    const auto pixels = [frame](int y, int column) {
      if (y < 96) return static_cast<std::uint8_t>(((column / 8) >> frame) & 1 ? 0xFF : 0x00);
      if (frame == 0) return std::uint8_t{0xAA};
      return static_cast<std::uint8_t>(((column + y / 4) / 2) % 2 ? 0xFF : 0x00);
    };
    FillBitmapArea(left, pixels);
    FillBitmapArea(left + BitmapAreaSize, pixels);
  }
  file[FrameSize - 1] = 2 << 3;      // frame 1: red on cyan
  file[2 * FrameSize - 1] = 1 << 3;  // frame 2: blue on yellow
  return file;
}

}  // namespace

std::vector<Sample> HiResGigascreenSamples() { return {{"mix-chart.hrg", HiResMixChart()}}; }

}  // namespace kadris
