#include "hires_gigascreen.h"

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr int Frame1Left = 0;
constexpr int Frame1Right = BitmapAreaSize;
constexpr int Frame1Control = 2 * BitmapAreaSize;
constexpr int Frame2Left = HiResFrameSize;
constexpr int Frame2Right = HiResFrameSize + BitmapAreaSize;
constexpr int Frame2Control = HiResFrameSize + 2 * BitmapAreaSize;

unsigned ColorSelector(std::uint8_t control) { return (control >> 3) & 7; }

}  // namespace

Status DecodeHiResGigascreenFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  screen.DisplayMode = ShowHiResColorBitmap;
  IndexedBitmap& bitmap = screen.HiResColorBitmap;
  const unsigned s = ColorSelector(bytes[Frame1Control]) + 8 * ColorSelector(bytes[Frame2Control]);
  for (int mix = 0; mix < 4; ++mix)
    bitmap.SetPaletteEntry(HiResMixColumnEntry[mix], HiResMixColor(HiResMixTable[s][mix]));
  SetBorderColor(screen, Black);
  // A 16-pixel column fills eight bytes of the 4-bit bitmap, four from the left bitmaps and
  // four from the right ones; each pixel is f1 + 2 * f2, its bits in the two frames.
  WalkScreen(bitmap, [bytes](const DecoderScratch& s) {
    const std::uint8_t* const at = bytes.data() + s.PixelOffset;
    std::uint8_t* const target = s.RowPtr + 8 * s.Column;
    StoreNibbles(target, PixelNibbles[at[Frame1Left]] + 2 * PixelNibbles[at[Frame2Left]]);
    StoreNibbles(target + 4, PixelNibbles[at[Frame1Right]] + 2 * PixelNibbles[at[Frame2Right]]);
  });
  return Status::Success();
}

Status ReadOtherHrFile(Screen&, std::span<const std::uint8_t>, std::uint64_t) { return Status::Success(); }

}  // namespace kadris
