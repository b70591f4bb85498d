#include "multicolor.h"

#include <array>
#include <cstring>

#include "screen_walk.h"

namespace kadris {
namespace {

// Attribute lines follow the bitmap, 32 bytes each.
constexpr int AttributeLines = BitmapAreaSize;

// The pair: each half a .MC picture, its bitmap then its attribute lines.
constexpr int Half = 2 * BitmapAreaSize;

// One layer: the bitmap byte of line y, line after line (Linear) or in the interleaved
// thirds, coloured by the attribute line of the block of LinesPerAttribute lines holding y.
template <bool Linear, int LinesPerAttribute>
void DrawOneLayer(Screen& screen, const std::uint8_t* file) {
  SetBorderColor(screen, Black);
  WalkScreen(screen.WorkBitmap, [file](const DecoderScratch& s) {
    const int y = s.TopLine + s.LineInChar;
    const ColourWords& colours = SolidWords[file[AttributeLines + (y / LinesPerAttribute) * 32 + s.Column]];
    StorePixels(EightPixelTarget(s), EightPixels(colours, file[Linear ? y * 32 + s.Column : s.PixelOffset]));
  });
}

using DrawLayout = void (*)(Screen&, const std::uint8_t*);
constexpr std::array<DrawLayout, 3> DrawOfLayout = {DrawOneLayer<false, 1>, DrawOneLayer<false, 2>,
                                                    DrawOneLayer<true, 1>};

}  // namespace

void DrawMulticolour(Screen& screen, MulticolourLayout layout, std::span<const std::uint8_t> buffer) {
  DrawOfLayout[static_cast<std::size_t>(layout)](screen, buffer.data());
}

void DrawMulticolourPair(Screen& screen, std::span<const std::uint8_t> buffer) {
  SetBorderColor(screen, Black);
  const std::uint8_t* const file = buffer.data();
  WalkTwoLayerBlocks<1>(
      screen.WorkBitmap, 0, 31,
      [file](int row, int line, int column) {
        const int o = (row * 8 + line) * 32 + column;
        return LayerBytes{file[AttributeLines + o], file[Half + AttributeLines + o]};
      },
      [file](int row, int line, int column) {
        const int o = (row * 8 + line) * 32 + column;
        return LayerBytes{file[o], file[Half + o]};
      });
}

}  // namespace kadris
