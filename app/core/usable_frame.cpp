/*
 * Fits a wanted window frame onto a screen area. It picks the area the frame overlaps most and
 * clamps the size between the minimum and that area. The frame is moved onto the area only when it
 * shrank or its reachable strip falls off. All arithmetic stays in 64 bits and is narrowed to int
 * only at the end.
 */
#include "usable_frame.h"

#include <algorithm>

namespace kadris {
namespace {

// The length of the intersection of two spans, 0 when they are apart. Example: 100+200 against
// 250+500 gives min(300, 750) - max(100, 250) = 50.
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t areaStart,
                     std::int64_t areaLength) {
  return std::max<std::int64_t>(
      0, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

const Bounds& HoldingArea(const WantedFrame& wanted, const std::vector<Bounds>& areas) {
  // Needs a non-empty list, which UsableFrame checks. Starts at the first area, the primary, and
  // takes another only on a strictly larger overlap, so ties and no overlap keep the earlier one.
  const Bounds* best = &areas.front();
  std::int64_t bestOverlap = 0;
  for (const Bounds& area : areas) {
    const std::int64_t overlap = Overlap(wanted.Left, wanted.Width, area.Left, area.Width) *
                                 Overlap(wanted.Top, wanted.Height, area.Top, area.Height);
    if (overlap > bestOverlap) {
      best = &area;
      bestOverlap = overlap;
    }
  }
  return *best;
}

std::int64_t ClampSize(std::int64_t size, int minimum, int available) {
  // The upper bound is raised to the minimum when the area is smaller, so clamp never gets a low
  // above its high and the minimum wins.
  return std::clamp<std::int64_t>(size, minimum, std::max(minimum, available));
}

}  // namespace

Bounds UsableFrame(const WantedFrame& wanted, const std::vector<Bounds>& areas) {
  if (areas.empty()) {
    // Nothing known of the screens: only the sizes can be kept sensible.
    constexpr std::int64_t Largest = 1 << 15;
    return {static_cast<int>(std::clamp(wanted.Left, -Largest, Largest)),
            static_cast<int>(std::clamp(wanted.Top, -Largest, Largest)),
            static_cast<int>(ClampSize(wanted.Width, MinimumFrameWidth, Largest)),
            static_cast<int>(ClampSize(wanted.Height, MinimumFrameHeight, Largest))};
  }
  const Bounds& area = HoldingArea(wanted, areas);
  const std::int64_t width = ClampSize(wanted.Width, MinimumFrameWidth, area.Width);
  const std::int64_t height = ClampSize(wanted.Height, MinimumFrameHeight, area.Height);
  const std::int64_t areaRight = std::int64_t{area.Left} + area.Width;
  const std::int64_t areaBottom = std::int64_t{area.Top} + area.Height;

  std::int64_t left = wanted.Left;
  // The top edge is pushed down to the area's top before the reachability test, so a title bar
  // above the area never counts as reachable.
  std::int64_t top = std::max<std::int64_t>(wanted.Top, area.Top);
  const bool shrunk = width < wanted.Width || height < wanted.Height;
  const bool reachable =
      Overlap(left, width, area.Left, area.Width) >= std::min<std::int64_t>(ReachableStrip, width) &&
      top <= areaBottom - std::min<std::int64_t>(ReachableStrip, height);
  if (shrunk || !reachable) {
    // The max keeps the high bound no lower than area.Left when the minimum width exceeds the
    // area; the frame then starts at the area's left edge.
    left = std::clamp<std::int64_t>(left, area.Left, std::max<std::int64_t>(area.Left, areaRight - width));
    top = std::clamp<std::int64_t>(top, area.Top, std::max<std::int64_t>(area.Top, areaBottom - height));
  }
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace kadris
