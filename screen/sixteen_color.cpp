#include "sixteen_color.h"

#include <cstring>

namespace kadris {

void DrawSixteenColor(Screen& screen, std::span<const std::uint8_t> buffer) {
  screen.DisplayMode = ShowSixteenColorBitmap;
  IndexedBitmap& bitmap = screen.SixteenColorBitmap;
  for (int i = 0; i < 16; ++i)
    bitmap.SetPaletteEntry(
        i, SixteenColorEntry(buffer[SixteenColorPaletteAOffset + i], buffer[SixteenColorPaletteBOffset + i]));
  // The picture is already in the bitmap's own byte layout: two pixels a byte, the left
  // one in the high half, 128 bytes a line from the top.
  const int lineBytes = bitmap.BytesPerLine();
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(bitmap.ScanLine(y), buffer.data() + y * lineBytes, static_cast<std::size_t>(lineBytes));
}

}  // namespace kadris
