#pragma once
// A picture scaled to a thumbnail of the shape the viewer shows it in: 4:3, whether the
// bitmap is 256 or 512 pixels wide.

#include "picture_rows.h"
#include "png_writer.h"

namespace kadris {

inline constexpr int LargestThumbnailSide = 4096;

// The height of a 4:3 thumbnail `width` pixels wide, rounded to the nearest pixel.
constexpr int ThumbnailHeight(int width) { return width * 3 / 4 + (width * 3 % 4 >= 2 ? 1 : 0); }

// `rows` as a longerSide x ThumbnailHeight(longerSide) image. Each thumbnail pixel is the
// mean colour of the picture area it covers: at a whole multiple that area lies in one
// picture pixel, so enlarging repeats pixels (nearest-neighbour, sharp); reducing gives
// every covered pixel its share of colour (area averaging).
RgbImage ScaleToThumbnail(const PictureRows& rows, int longerSide);

}  // namespace kadris
