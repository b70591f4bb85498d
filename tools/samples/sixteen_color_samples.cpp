#include "sample.h"

namespace kadris {
namespace {

// Sixteen bars, one per palette entry, over a band of diagonal two-entry stripes. Entries
// 0..7 take the same colour number in both palettes (full colours); 8..15 mix two.
std::vector<std::uint8_t> SixteenColorBars() {
  std::vector<std::uint8_t> file(24617);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 128; ++x) {
      const int left = 2 * x, right = left + 1;
      const auto entry = [y](int px) { return y < 128 ? px / 16 : ((px + y) / 8) % 2 ? 7 : (px / 32) + 8; };
      file[y * 128 + x] = static_cast<std::uint8_t>(entry(left) << 4 | entry(right));
    }
  constexpr std::uint8_t a[16] = {0x00, 0x19, 0x2A, 0x3B, 0x4C, 0x5D, 0x6E, 0x7F,
                                  0x7F, 0x19, 0x2A, 0x4C, 0x10, 0x24, 0x08, 0x55};
  constexpr std::uint8_t b[16] = {0x00, 0x19, 0x2A, 0x3B, 0x4C, 0x5D, 0x6E, 0x7F,
                                  0x00, 0x2A, 0x4C, 0x19, 0x10, 0x48, 0x08, 0x2A};
  for (int i = 0; i < 16; ++i) {
    file[24576 + i] = a[i];
    file[24596 + i] = b[i];
  }
  return file;
}

}  // namespace

std::vector<Sample> SixteenColorSamples() {
  std::vector<std::uint8_t> bars = SixteenColorBars();
  return {{"bars.ss4", bars}, {"bars.scs4", bars}};
}

}  // namespace kadris
