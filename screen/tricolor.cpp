#include "tricolor.h"

#include <cstring>

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr int GreenOffset = BitmapAreaSize;
constexpr int BlueOffset = 2 * BitmapAreaSize;

// A bright colour's SolidEntry is 32 times its colour number, so the entry of several
// components is the sum (the bitwise or) of the one-component entries. That lets eight
// pixels be built at once from the three bytes' bit masks.
static_assert([] {
  for (unsigned v = 0; v < 8; ++v)
    if (TricolorEntryTable[v] != ((v & 1 ? TricolorEntryTable[1] : 0) | (v & 2 ? TricolorEntryTable[2] : 0) |
                                  (v & 4 ? TricolorEntryTable[4] : 0)))
      return false;
  return true;
}());

// For each plane and bitmap byte, the eight pixels' entries from that plane alone.
constexpr std::array<std::array<std::uint64_t, 256>, 3> PlaneWords = [] {
  std::array<std::array<std::uint64_t, 256>, 3> words{};
  for (unsigned plane = 0; plane < 3; ++plane)
    for (unsigned b = 0; b < 256; ++b)
      words[plane][b] = detail::PixelMasks[b] & detail::Broadcast(TricolorEntryTable[1u << plane]);
  return words;
}();

}  // namespace

void DrawTricolor(Screen& screen, std::span<const std::uint8_t> buffer) {
  for (int row = 0; row < 24; ++row)
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t* red = buffer.data() + RowBaseOf(row) + LineOffsetOf(line);
      const std::uint8_t* green = red + GreenOffset;
      const std::uint8_t* blue = red + BlueOffset;
      std::uint8_t* target = screen.WorkBitmap.ScanLine(row * 8 + line);
      for (int column = 0; column < 32; ++column) {
        const std::uint64_t pixels =
            PlaneWords[0][red[column]] | PlaneWords[1][green[column]] | PlaneWords[2][blue[column]];
        std::memcpy(target + column * 8, &pixels, sizeof pixels);
      }
    }
}

ReadFailure DecodeTricolorFile(Screen& screen, const std::string& fileName) {
  std::array<std::uint8_t, TricolorFileSize> buffer;
  if (ReadFailure failure = ReadImageFile(fileName, buffer, screen.Scratch.FileSize)) return failure;
  DrawTricolor(screen, buffer);
  return std::nullopt;
}

}  // namespace kadris
