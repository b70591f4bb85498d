#include "hires_gigascreen.h"

#include "byte_lanes.h"

namespace kadris {
namespace {

constexpr int Frame1Left = 0;
constexpr int Frame1Right = BitmapAreaSize;
constexpr int Frame1Control = 2 * BitmapAreaSize;
constexpr int Frame2Left = HiResFrameSize;
constexpr int Frame2Right = HiResFrameSize + BitmapAreaSize;
constexpr int Frame2Control = HiResFrameSize + 2 * BitmapAreaSize;

using lanes::Lanes;

// Byte j (0..3) of each of sixteen columns' halves: pixels 2j and 2j + 1 of the half,
// each f1 + 2 * f2 from the frames' bits, the left pixel in the high four bits.
Lanes PixelPair(Lanes frame1, Lanes frame2, int j) {
  const std::uint8_t left = static_cast<std::uint8_t>(0x80 >> 2 * j);
  const std::uint8_t right = static_cast<std::uint8_t>(0x40 >> 2 * j);
  return (lanes::Where(frame1, left) & lanes::Broadcast(0x10)) |
         (lanes::Where(frame2, left) & lanes::Broadcast(0x20)) |
         (lanes::Where(frame1, right) & lanes::Broadcast(0x01)) |
         (lanes::Where(frame2, right) & lanes::Broadcast(0x02));
}

unsigned ColorSelector(std::uint8_t control) { return (control >> 3) & 7; }

}  // namespace

void DrawHiResGigascreen(Screen& screen, std::span<const std::uint8_t> buffer) {
  screen.DisplayMode = ShowHiResColorBitmap;
  IndexedBitmap& bitmap = screen.HiResColorBitmap;
  const unsigned s = ColorSelector(buffer[Frame1Control]) + 8 * ColorSelector(buffer[Frame2Control]);
  for (int mix = 0; mix < 4; ++mix)
    bitmap.SetPaletteEntry(HiResMixColumnEntry[mix], HiResMixColor(HiResMixTable[s][mix]));
  SetBorderColor(screen, Black);
  for (int row = 0; row < 24; ++row)
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t* left1 = buffer.data() + Frame1Left + RowBaseOf(row) + LineOffsetOf(line);
      const std::uint8_t* right1 = left1 + (Frame1Right - Frame1Left);
      const std::uint8_t* left2 = left1 + (Frame2Left - Frame1Left);
      const std::uint8_t* right2 = left1 + (Frame2Right - Frame1Left);
      std::uint8_t* target = bitmap.ScanLine(row * 8 + line);
      // A column's 16 pixels fill eight bytes: four from the left bitmaps, four from the
      // right ones. Sixteen columns at a time.
      for (int column = 0; column < 32; column += 16) {
        const Lanes l1 = lanes::Load(left1 + column), l2 = lanes::Load(left2 + column);
        const Lanes r1 = lanes::Load(right1 + column), r2 = lanes::Load(right2 + column);
        const Lanes part[8] = {PixelPair(l1, l2, 0), PixelPair(l1, l2, 1), PixelPair(l1, l2, 2),
                               PixelPair(l1, l2, 3), PixelPair(r1, r2, 0), PixelPair(r1, r2, 1),
                               PixelPair(r1, r2, 2), PixelPair(r1, r2, 3)};
        lanes::StoreGroups(target + 8 * column, part);
      }
    }
}

void DrawOtherHr(Screen&, std::span<const std::uint8_t>) {}

}  // namespace kadris
