#include "gigascreen.h"

#include <array>

#include "layer_words.h"

namespace kadris {

void DrawGigascreen(Screen& screen, std::span<const std::uint8_t> buffer) {
  SetBorderColor(screen, Black);
  const std::uint8_t* const screen1 = buffer.data();
  const std::uint8_t* const screen2 = screen1 + StandardScreenSize;
  WalkTwoLayerBlocks<8>(
      screen.WorkBitmap, 0, 31,
      [=](int row, int, int column) {
        const int q = BitmapAreaSize + row * 32 + column;
        return AttributePair{screen1[q], screen2[q]};
      },
      [=](int row, int line, int column) {
        const int p = ScreenBitmapOffset(row, line, column);
        return PixelPair{screen1[p], screen2[p]};
      });
}

}  // namespace kadris
