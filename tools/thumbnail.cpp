#include "thumbnail.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kadris {
namespace {

struct Tap {
  int Source;
  std::uint32_t Weight;
};

// The source pixels each of `target` pixels covers, with the length of each overlap; the
// weights of one target pixel add up to the returned total.
std::uint32_t TapsOf(int source, int target, std::vector<std::vector<Tap>>& taps) {
  // In units of 1 / (source * target) of the picture: target pixel t spans
  // [t * source, (t + 1) * source) and source pixel i spans [i * target, (i + 1) * target).
  taps.assign(static_cast<std::size_t>(target), {});
  for (int t = 0; t < target; ++t) {
    const std::int64_t low = std::int64_t{t} * source;
    const std::int64_t high = low + source;
    for (std::int64_t i = low / target; i * target < high; ++i) {
      const std::int64_t overlap = std::min(high, (i + 1) * target) - std::max(low, i * target);
      taps[t].push_back({static_cast<int>(i), static_cast<std::uint32_t>(overlap)});
    }
  }
  return static_cast<std::uint32_t>(source);
}

}  // namespace

RgbImage ScaleToThumbnail(const PictureRows& rows, int longerSide) {
  RgbImage image;
  image.Width = longerSide;
  image.Height = ThumbnailHeight(longerSide);
  std::vector<std::vector<Tap>> across, down;
  const std::uint64_t total =
      std::uint64_t{TapsOf(rows.Width, image.Width, across)} * TapsOf(rows.Height, image.Height, down);

  // Each source row once across, as weighted sums per channel.
  std::vector<std::uint32_t> wide(static_cast<std::size_t>(rows.Height) * image.Width * 3);
  for (int y = 0; y < rows.Height; ++y) {
    const std::span<const std::uint8_t> row = rows.Row(y);
    std::uint32_t* out = wide.data() + static_cast<std::size_t>(y) * image.Width * 3;
    for (int x = 0; x < image.Width; ++x, out += 3) {
      for (const Tap& tap : across[x]) {
        const Rgb color = rows.Palette[row[tap.Source]];
        out[0] += color.Red * tap.Weight;
        out[1] += color.Green * tap.Weight;
        out[2] += color.Blue * tap.Weight;
      }
    }
  }

  image.Bytes.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(image.Width) * 3);
  for (int y = 0; y < image.Height; ++y) {
    std::fill(sums.begin(), sums.end(), 0);
    for (const Tap& tap : down[y]) {
      const std::uint32_t* in = wide.data() + static_cast<std::size_t>(tap.Source) * image.Width * 3;
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += std::uint64_t{in[i]} * tap.Weight;
    }
    std::uint8_t* out = image.Bytes.data() + static_cast<std::size_t>(y) * image.Width * 3;
    for (std::size_t i = 0; i < sums.size(); ++i)
      out[i] = static_cast<std::uint8_t>((sums[i] + total / 2) / total);
  }
  return image;
}

}  // namespace kadris
