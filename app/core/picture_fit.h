#pragma once
// Whole multiples of the picture: the full-screen picture and the window sizes of the
// larger view scales. Pixels stay square and even, never stretched by a fraction.

#include <functional>

namespace kadris {

struct PixelSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The picture at its smallest whole size: one screen pixel a Spectrum pixel.
inline constexpr PixelSize SinglePicture{256, 192};

// The 4:3 shape a bitmap is shown in at its smallest whole size: 256x192, or 512x384 for a
// bitmap 512 pixels wide (whose 192 rows are each shown twice).
PixelSize PictureShape(int bitmapWidth);

struct FittedPicture {
  int Multiple = 0;  // times the shape
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const FittedPicture&, const FittedPicture&) = default;
};

// The picture of a bitmap `bitmapWidth` wide on a screen of `screen`: the largest whole
// multiple of its shape that fits, centred. A screen smaller than the shape still shows
// it once, centred (its edges then off the screen).
FittedPicture FitOnScreen(PixelSize screen, int bitmapWidth);

// The largest whole multiple, from 1 up to `wanted`, whose window (`outerFor` gives the
// window's size for a multiple) fits `available`; 1 when none does.
int LargestFittingMultiple(int wanted, PixelSize available, const std::function<PixelSize(int)>& outerFor);

}  // namespace kadris
