#include "multicolor.h"

#include <cstring>

#include "screen_walk.h"

namespace kadris {
namespace {

// Attribute lines follow the bitmap, 32 bytes each.
constexpr int AttributeLines = BitmapAreaSize;

// The pair: each half a .MC picture, its bitmap then its attribute lines.
constexpr int Half = 2 * BitmapAreaSize;

}  // namespace

// The bitmap byte of line y, line after line (.MC) or in the interleaved thirds, coloured
// by the attribute line of the block of lines (two for .IFL, else one) holding y.
template <MulticolourLayout Layout>
Status DecodeMulticolourFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  constexpr bool linear = Layout == MulticolourLayout::Mc;
  constexpr int linesPerAttribute = Layout == MulticolourLayout::Ifl ? 2 : 1;
  SetBorderColor(screen, Black);
  const std::uint8_t* const file = bytes.data();
  WalkScreen(screen.WorkBitmap, [file](const DecoderScratch& s) {
    const int y = s.TopLine + s.LineInChar;
    const ColorWords& colors = SolidWords[file[AttributeLines + (y / linesPerAttribute) * 32 + s.Column]];
    StorePixels(EightPixelTarget(s), EightPixels(colors, file[linear ? y * 32 + s.Column : s.PixelOffset]));
  });
  return Status::Success();
}
template Status DecodeMulticolourFile<MulticolourLayout::Mlt>(Screen&, std::span<const std::uint8_t>,
                                                              std::uint64_t);
template Status DecodeMulticolourFile<MulticolourLayout::Ifl>(Screen&, std::span<const std::uint8_t>,
                                                              std::uint64_t);
template Status DecodeMulticolourFile<MulticolourLayout::Mc>(Screen&, std::span<const std::uint8_t>,
                                                             std::uint64_t);

Status DecodeMulticolourPair(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  SetBorderColor(screen, Black);
  const std::uint8_t* const file = bytes.data();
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
  return Status::Success();
}

}  // namespace kadris
