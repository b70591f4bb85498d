#pragma once
// A picture scaled to a thumbnail of the shape the viewer shows it in: 4:3, whether the
// bitmap is 256 or 512 pixels wide.

#include "picture_rows.h"
#include "png_writer.h"

namespace kadris {

inline constexpr int LargestThumbnailSide = 4096;

// `rows` as an image longerSide pixels wide and three quarters of that high, rounded to the
// nearest pixel. Each thumbnail pixel is the
// mean colour of the picture area it covers: at a whole multiple that area lies in one
// picture pixel, so enlarging repeats pixels (nearest-neighbour, sharp); reducing gives
// every covered pixel its share of colour (area averaging).
RgbImage ScaleToThumbnail(const PictureRows& rows, int longerSide);

}  // namespace kadris
