#include "mix_chart.h"
#include "sample.h"

namespace kadris {
namespace {

constexpr int Bitmap1 = 256;
constexpr int Bitmap2 = Bitmap1 + BitmapAreaSize;
constexpr int Attributes1 = Bitmap2 + BitmapAreaSize;

struct AttributeSpot {
  int layer1, layer2;  // offsets in the file
};

// Where the attributes of line y and column lie: blocks of `height` lines, or for height 1
// the mixed layout, whose eight columns at each side keep 8 x 8 cells.
AttributeSpot SpotOf(int height, int y, int column) {
  if (height > 1) {
    const int i = (y / height) * 32 + column;
    return {Attributes1 + i, Attributes1 + BitmapAreaSize / height + i};
  }
  if (column >= 8 && column < 24) {
    const int i = y * 16 + column - 8;
    return {Attributes1 + i, Attributes1 + 3072 + i};
  }
  const int i = (y / 8) * 16 + (column < 8 ? column : column - 16);
  return {Attributes1 + 6144 + i, Attributes1 + 6144 + 384 + i};
}

// Diagonal bands of colour whose steps are the layout's blocks: layer 1 steps down the
// lines, layer 2 across the columns, over a fine pattern in the bottom third; the border
// mixes two colours.
Sample MultiblockSample(const char* name, std::uint8_t code, int height, int fileSize, int border1,
                        int border2) {
  std::vector<std::uint8_t> file(static_cast<std::size_t>(fileSize));
  file[4] = code;
  file[5] = static_cast<std::uint8_t>(border1);
  file[6] = static_cast<std::uint8_t>(border2);
  FillBitmapArea(file.data() + Bitmap1, [](int y, int) { return std::uint8_t(y >= 128 ? 0xAA : 0x00); });
  FillBitmapArea(file.data() + Bitmap2, [](int y, int) { return std::uint8_t(y >= 128 ? 0x0F : 0x00); });
  for (int y = 0; y < ScreenHeight; ++y)
    for (int column = 0; column < 32; ++column) {
      const AttributeSpot spot = SpotOf(height, y, column);
      file[static_cast<std::size_t>(spot.layer1)] = Attribute((y / 8) % 8, (y + column) % 8, 1);
      file[static_cast<std::size_t>(spot.layer2)] = SolidAttribute(1 + (column + y / 16) % 14);
    }
  return {name, file};
}

}  // namespace

std::vector<Sample> MultiblockSamples() {
  return {MultiblockSample("bands.mg1", 1, 1, 19456, 1, 2), MultiblockSample("bands.mg2", 2, 2, 18688, 4, 0),
          MultiblockSample("bands.mg4", 4, 4, 15616, 6, 5), MultiblockSample("bands.mg8", 8, 8, 14080, 7, 7)};
}

}  // namespace kadris
