#include "sixteen_color.h"

#include <cstring>

namespace kadris {

Status DecodeSixteenColorFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  screen.DisplayMode = ShowSixteenColorBitmap;
  IndexedBitmap& bitmap = screen.SixteenColorBitmap;
  for (int i = 0; i < SixteenColorPaletteSize; ++i)
    bitmap.SetPaletteEntry(
        i, SixteenColorEntry(bytes[SixteenColorPaletteAOffset + i], bytes[SixteenColorPaletteBOffset + i]));
  // The picture is already in the bitmap's own byte layout: two pixels a byte, the left
  // one in the high half, line after line from the top.
  constexpr int lineBytes = SixteenColorLineBytes;
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(bitmap.ScanLine(y), bytes.data() + y * lineBytes, static_cast<std::size_t>(lineBytes));
  return Status::Success();
}

}  // namespace kadris
