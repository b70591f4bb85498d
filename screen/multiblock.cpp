#include "multiblock.h"

#include <array>

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr int Bitmap1 = MultiblockHeaderSize;
constexpr int Bitmap2 = Bitmap1 + BitmapAreaSize;
constexpr int Attributes1 = Bitmap2 + BitmapAreaSize;

// The mixed layout: 16 attributes a line for the centre, 16 a character row for the sides.
constexpr int CentreArea = 16 * ScreenHeight;
constexpr int SideArea = 16 * 24;
constexpr int Centre1 = Attributes1;
constexpr int Centre2 = Centre1 + CentreArea;
constexpr int Sides1 = Centre2 + CentreArea;
constexpr int Sides2 = Sides1 + SideArea;

// Blocks of one height: two attribute areas of 32 bytes a block row.
constexpr int BlocksCapacity(int height) { return Attributes1 + 2 * (BitmapAreaSize / height); }

constexpr std::array<int, 4> Capacities = {Sides2 + SideArea, BlocksCapacity(2), BlocksCapacity(4),
                                           BlocksCapacity(8)};
static_assert(Capacities[0] == MultiblockFileCapacity);

// Layout code shr 1: codes 6 and 7 have no layout.
constexpr std::array<std::optional<MultiblockLayout>, 5> LayoutOfHalfCode = {
    MultiblockLayout::Mixed, MultiblockLayout::Height2, MultiblockLayout::Height4, std::nullopt,
    MultiblockLayout::Height8};

auto Bitmaps(const std::uint8_t* file) {
  return [file](int row, int line, int column) {
    const int p = ScreenBitmapOffset(row, line, column);
    return LayerBytes{file[Bitmap1 + p], file[Bitmap2 + p]};
  };
}

// Each screen's attribute area holds a block row of 32 bytes for every `Height` lines.
template <int Height>
void DrawBlocks(IndexedBitmap& target, const std::uint8_t* file) {
  constexpr int area = BitmapAreaSize / Height;
  WalkTwoLayerBlocks<Height>(
      target, 0, 31,
      [file](int row, int line, int column) {
        const int i = row * 32 * (8 / Height) + (line / Height) * 32 + column;
        return LayerBytes{file[Attributes1 + i], file[Attributes1 + area + i]};
      },
      Bitmaps(file));
}

void DrawMixed(IndexedBitmap& target, const std::uint8_t* file) {
  // The left eight columns first, then the right eight, in one 16-byte row per cell row.
  const auto sides = [file](int firstSideColumn) {
    return [file, firstSideColumn](int row, int, int column) {
      const int i = row * 16 + column - firstSideColumn;
      return LayerBytes{file[Sides1 + i], file[Sides2 + i]};
    };
  };
  WalkTwoLayerBlocks<8>(target, 0, 7, sides(0), Bitmaps(file));
  WalkTwoLayerBlocks<8>(target, 24, 31, sides(16), Bitmaps(file));
  WalkTwoLayerBlocks<1>(
      target, 8, 23,
      [file](int row, int line, int column) {
        const int i = row * 128 + line * 16 + column - 8;
        return LayerBytes{file[Centre1 + i], file[Centre2 + i]};
      },
      Bitmaps(file));
}

// Draws `bytes` (the layout's capacity of them); the border mixes the two screens' border
// colours.
template <MultiblockLayout Layout>
Status DecodeMultiblockLayout(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  // Colour numbers above 7 keep their low three bits, the colour bits.
  SetBorderColor(screen, BorderColorTable[(bytes[5] & 7) + 8 * (bytes[6] & 7)]);
  if constexpr (Layout == MultiblockLayout::Mixed)
    DrawMixed(screen.WorkBitmap, bytes.data());
  else  // the layout's number is the power of two of its blocks' height
    DrawBlocks<1 << static_cast<int>(Layout)>(screen.WorkBitmap, bytes.data());
  return Status::Success();
}

constexpr std::array<Decoder, 4> LayoutDecoders = {
    DecodeMultiblockLayout<MultiblockLayout::Mixed>, DecodeMultiblockLayout<MultiblockLayout::Height2>,
    DecodeMultiblockLayout<MultiblockLayout::Height4>, DecodeMultiblockLayout<MultiblockLayout::Height8>};

}  // namespace

std::optional<MultiblockLayout> MultiblockLayoutOfCode(std::uint8_t code) {
  const unsigned half = code >> 1;
  return half < LayoutOfHalfCode.size() ? LayoutOfHalfCode[half] : std::nullopt;
}

int MultiblockCapacity(MultiblockLayout layout) { return Capacities[static_cast<std::size_t>(layout)]; }

Status DecodeMultiblockFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  if (fileSize < MultiblockCodeBytes) return Status::Failed("file too short for its header");
  const std::optional<MultiblockLayout> layout = MultiblockLayoutOfCode(bytes[4]);
  if (!layout) return Status::Success();
  const auto chosen = static_cast<std::size_t>(*layout);
  return LayoutDecoders[chosen](screen, bytes.first(static_cast<std::size_t>(Capacities[chosen])), fileSize);
}

}  // namespace kadris
