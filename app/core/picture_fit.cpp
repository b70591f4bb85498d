/*
 * Scales the 256x192 picture by whole numbers only. It finds the base shape, doubled for wide
 * bitmaps, then the largest multiple that fits a screen, centred, and the largest window multiple
 * that fits an area.
 */
#include "picture_fit.h"

#include <algorithm>

namespace kadris {
namespace {

constexpr int WideBitmapWidth = 512;

}  // namespace

PixelSize PictureShape(int bitmapWidth) {
  const int times = bitmapWidth >= WideBitmapWidth ? 2 : 1;
  return {SinglePicture.Width * times, SinglePicture.Height * times};
}

FittedPicture FitOnScreen(PixelSize screen, int bitmapWidth) {
  const PixelSize shape = PictureShape(bitmapWidth);
  // The smaller ratio keeps both sides inside, and the result is at least 1. Example: a 1920x1080
  // screen and a 256-wide bitmap give min(7, 5) = 5, so a 1280x960 picture at (320, 60).
  const int multiple = std::max(1, std::min(screen.Width / shape.Width, screen.Height / shape.Height));
  FittedPicture fitted;
  fitted.Multiple = multiple;
  fitted.Width = shape.Width * multiple;
  fitted.Height = shape.Height * multiple;
  fitted.Left = (screen.Width - fitted.Width) / 2;
  fitted.Top = (screen.Height - fitted.Height) / 2;
  return fitted;
}

int LargestFittingMultiple(int wanted, PixelSize available, const std::function<PixelSize(int)>& outerFor) {
  // Counts down from wanted, so the first fit is the largest; a wanted of 1 or less skips the
  // loop.
  for (int multiple = wanted; multiple > 1; --multiple) {
    const PixelSize outer = outerFor(multiple);
    if (outer.Width <= available.Width && outer.Height <= available.Height) return multiple;
  }
  return 1;
}

}  // namespace kadris
