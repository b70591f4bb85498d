#include "thumbnail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "noise_bytes.h"

namespace kadris {
namespace {

// Rows of random indices into a palette of distinct colours.
PictureRows NoiseRows(int width, int height) {
  PictureRows rows;
  rows.Width = width;
  rows.Height = height;
  rows.Pixels =
      testing::NoiseBytes(static_cast<std::size_t>(width) * height, static_cast<std::uint32_t>(width));
  for (int i = 0; i < 256; ++i)
    rows.Palette.push_back(
        {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)});
  return rows;
}

// The colour each thumbnail pixel should have, from the picture as a continuous plane:
// the mean over the rectangle the pixel covers when the picture is stretched over the
// thumbnail, ignoring any repetition step.
double Expected(const PictureRows& rows, int width, int height, int tx, int ty, int channel) {
  const double sx = static_cast<double>(rows.Width) / width, sy = static_cast<double>(rows.Height) / height;
  const double x0 = tx * sx, x1 = (tx + 1) * sx, y0 = ty * sy, y1 = (ty + 1) * sy;
  double sum = 0;
  for (int y = static_cast<int>(y0); y < std::ceil(y1); ++y)
    for (int x = static_cast<int>(x0); x < std::ceil(x1); ++x) {
      const double area = (std::min<double>(x + 1, x1) - std::max<double>(x, x0)) *
                          (std::min<double>(y + 1, y1) - std::max<double>(y, y0));
      const Rgb c = rows.Palette[rows.Pixels[static_cast<std::size_t>(y) * rows.Width + x]];
      sum += area * (channel == 0 ? c.Red : channel == 1 ? c.Green : c.Blue);
    }
  return sum / (sx * sy);
}

TEST(Thumbnail, HasTheViewersFourToThreeShapeForEveryBitmapWidth) {
  struct Case {
    int SourceWidth, Side, Height;
  };
  for (const Case c :
       {Case{256, 128, 96}, Case{256, 256, 192}, Case{256, 512, 384}, Case{512, 128, 96}, Case{512, 256, 192},
        Case{512, 512, 384}, Case{256, 100, 75}, Case{512, 1000, 750}, Case{256, 1, 1}, Case{256, 2, 2}}) {
    const RgbImage image = ScaleToThumbnail(NoiseRows(c.SourceWidth, 192), c.Side);
    EXPECT_EQ(image.Width, c.Side) << c.SourceWidth << " to " << c.Side;
    EXPECT_EQ(image.Height, c.Height) << c.SourceWidth << " to " << c.Side;
    EXPECT_EQ(image.Bytes.size(), static_cast<std::size_t>(c.Side) * c.Height * 3);
  }
}

// At a whole multiple every picture pixel becomes a block of its own colour, exactly.
TEST(Thumbnail, WholeMultiplesRepeatPixelsExactly) {
  struct Case {
    int SourceWidth, Side;
  };
  for (const Case c : {Case{256, 512}, Case{256, 768}, Case{512, 512}}) {
    const PictureRows rows = NoiseRows(c.SourceWidth, 192);
    const RgbImage image = ScaleToThumbnail(rows, c.Side);
    const int across = c.Side / c.SourceWidth, down = image.Height / 192;
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < image.Width; ++x) {
        const Rgb want =
            rows.Palette[rows.Pixels[static_cast<std::size_t>(y / down) * rows.Width + x / across]];
        const std::uint8_t* got = &image.Bytes[(static_cast<std::size_t>(y) * image.Width + x) * 3];
        ASSERT_EQ((Rgb{got[0], got[1], got[2]}), want)
            << c.SourceWidth << " to " << c.Side << " at " << x << "," << y;
      }
  }
}

// Reductions, and sizes between multiples, average the covered area: each pixel within
// rounding of the mean over its rectangle.
TEST(Thumbnail, OtherSizesAverageTheAreaEachPixelCovers) {
  struct Case {
    int SourceWidth, Side;
  };
  for (const Case c :
       {Case{256, 128}, Case{512, 256}, Case{512, 128}, Case{256, 100}, Case{256, 300}, Case{512, 700}}) {
    const PictureRows rows = NoiseRows(c.SourceWidth, 192);
    const RgbImage image = ScaleToThumbnail(rows, c.Side);
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < image.Width; ++x)
        for (int channel = 0; channel < 3; ++channel) {
          const double want = Expected(rows, image.Width, image.Height, x, y, channel);
          const int got = image.Bytes[(static_cast<std::size_t>(y) * image.Width + x) * 3 + channel];
          ASSERT_NEAR(got, want, 0.51) << c.SourceWidth << " to " << c.Side << " at " << x << "," << y;
        }
  }
}

}  // namespace
}  // namespace kadris
