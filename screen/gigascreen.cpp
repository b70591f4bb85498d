/*
 * Draws a gigascreen file by walking both screens in step, cell by cell in 8-line blocks: each
 * cell's two attribute bytes and each line's two bitmap bytes come from the same offset in either
 * screen.
 */
#include "gigascreen.h"

#include <array>

#include "screen_walk.h"

namespace kadris {

Status DecodeGigascreenFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  SetBorderColor(screen, Black);
  const std::uint8_t* const screen1 = bytes.data();
  const std::uint8_t* const screen2 = screen1 + StandardScreenSize;
  WalkTwoLayerBlocks<8>(
      screen.WorkBitmap, 0, 31,
      [=](int row, int, int column) {
        // Attributes follow the bitmap row by row; cell row 2, column 5 is attribute byte 69 of
        // each screen.
        const int q = BitmapAreaSize + row * 32 + column;
        return LayerBytes{screen1[q], screen2[q]};
      },
      [=](int row, int line, int column) {
        const int p = ScreenBitmapOffset(row, line, column);
        return LayerBytes{screen1[p], screen2[p]};
      });
  return Status::Success();
}

}  // namespace kadris
