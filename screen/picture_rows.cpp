/*
 * Turns any IndexedBitmap into one palette index a byte. PictureRowsOf copies the size and
 * palette, then handles each scan line by the bitmap's depth: 1- and 4-bit rows are spread through
 * a table of each byte's pixels, and any other depth is copied byte for byte. ShownPictureRows
 * applies this to the bitmap the screen's DisplayMode picks.
 */
#include "picture_rows.h"

#include <array>
#include <cstring>

namespace kadris {
namespace {

// The pixels of each byte value, left pixel first, for a depth of `bits` (1 or 4).
template <int bits>
constexpr auto SpreadTable() {
  constexpr int perByte = 8 / bits;
  std::array<std::array<std::uint8_t, perByte>, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (int i = 0; i < perByte; ++i)
      table[byte][i] = static_cast<std::uint8_t>((byte >> (8 - bits * (i + 1))) & ((1u << bits) - 1));
  return table;
}

inline constexpr auto OneBitPixels = SpreadTable<1>();
inline constexpr auto FourBitPixels = SpreadTable<4>();

// Writes exactly `width` pixels: a last byte only partly used gives only its pixels.
template <typename Table>
void SpreadRow(const Table& table, const std::uint8_t* source, int width, std::uint8_t* target) {
  constexpr int perByte = static_cast<int>(std::tuple_size_v<typename Table::value_type>);
  const int whole = width / perByte;
  for (int i = 0; i < whole; ++i, target += perByte) std::memcpy(target, table[source[i]].data(), perByte);
  // A partly used last byte: width 5 at 4 bits gives whole 2 and rest 1, so only byte 2's high
  // half is written and the row is never overrun.
  if (const int rest = width % perByte; rest > 0) std::memcpy(target, table[source[whole]].data(), rest);
}

}  // namespace

PictureRows PictureRowsOf(const IndexedBitmap& bitmap) {
  PictureRows rows;
  rows.Width = bitmap.Width();
  rows.Height = bitmap.Height();
  // Sized before any row is written, since each row's target starts at y * Width.
  rows.Pixels.resize(static_cast<std::size_t>(rows.Width) * rows.Height);
  rows.Palette.assign(bitmap.Palette().begin(), bitmap.Palette().end());
  for (int y = 0; y < rows.Height; ++y) {
    std::uint8_t* target = rows.Pixels.data() + static_cast<std::size_t>(y) * rows.Width;
    switch (bitmap.BitsPerPixel()) {
      case 1:
        SpreadRow(OneBitPixels, bitmap.ScanLine(y), rows.Width, target);
        break;
      case 4:
        SpreadRow(FourBitPixels, bitmap.ScanLine(y), rows.Width, target);
        break;
      default:
        // Any other depth holds one byte a pixel already.
        std::memcpy(target, bitmap.ScanLine(y), static_cast<std::size_t>(rows.Width));
        break;
    }
  }
  return rows;
}

PictureRows ShownPictureRows(const Screen& screen) { return PictureRowsOf(ShownBitmap(screen)); }

}  // namespace kadris
