#include "sample.h"
#include "screen_bytes.h"

namespace kadris {
namespace {

// The eight colours as bars in the top half; below, three overlapping discs, one per
// plane, whose overlaps show every mix of components.
std::vector<std::uint8_t> TricolorBars() {
  std::vector<std::uint8_t> file(3 * BitmapAreaSize);
  struct Disc {
    int x, y;
  };
  constexpr Disc discs[3] = {{104, 130}, {152, 130}, {128, 164}};
  for (int plane = 0; plane < 3; ++plane)
    FillBitmapArea(file.data() + plane * BitmapAreaSize, [&](int y, int column) {
      if (y < 96) return static_cast<std::uint8_t>(((column / 4) >> plane) & 1 ? 0xFF : 0x00);
      std::uint8_t byte = 0;
      for (int k = 0; k < 8; ++k) {
        const int dx = column * 8 + k - discs[plane].x, dy = y - discs[plane].y;
        if (dx * dx + dy * dy < 36 * 36) byte = static_cast<std::uint8_t>(byte | (0x80 >> k));
      }
      return byte;
    });
  return file;
}

}  // namespace

std::vector<Sample> TricolorSamples() {
  std::vector<std::uint8_t> bars = TricolorBars();
  return {{"bars.rgb", bars}, {"bars.3", bars}};
}

}  // namespace kadris
