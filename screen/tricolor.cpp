#include "tricolor.h"

#include "byte_lanes.h"

namespace kadris {
namespace {

constexpr int GreenOffset = BitmapAreaSize;
constexpr int BlueOffset = 2 * BitmapAreaSize;

// A bright colour's SolidEntry is 32 times its colour number, so the entry of several
// components is the sum (the bitwise or) of the one-component entries. That lets many
// pixels be built at once from the three planes' bits.
static_assert([] {
  for (unsigned v = 0; v < 8; ++v)
    if (TricolorEntryTable[v] != ((v & 1 ? TricolorEntryTable[1] : 0) | (v & 2 ? TricolorEntryTable[2] : 0) |
                                  (v & 4 ? TricolorEntryTable[4] : 0)))
      return false;
  return true;
}());

}  // namespace

void DrawTricolor(Screen& screen, std::span<const std::uint8_t> buffer) {
  using lanes::Lanes;
  const Lanes red = lanes::Broadcast(TricolorEntryTable[1]);
  const Lanes green = lanes::Broadcast(TricolorEntryTable[2]);
  const Lanes blue = lanes::Broadcast(TricolorEntryTable[4]);
  for (int row = 0; row < 24; ++row)
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t* bytes = buffer.data() + RowBaseOf(row) + LineOffsetOf(line);
      std::uint8_t* target = screen.WorkBitmap.ScanLine(row * 8 + line);
      for (int column = 0; column < 32; column += 16) {  // sixteen columns at a time
        const Lanes r = lanes::Load(bytes + column);
        const Lanes g = lanes::Load(bytes + GreenOffset + column);
        const Lanes b = lanes::Load(bytes + BlueOffset + column);
        Lanes pixel[8];
        for (int k = 0; k < 8; ++k) {
          const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> k);
          pixel[k] =
              (red & lanes::Where(r, bit)) | (green & lanes::Where(g, bit)) | (blue & lanes::Where(b, bit));
        }
        lanes::StoreGroups(target + 8 * column, pixel);
      }
    }
}

}  // namespace kadris
