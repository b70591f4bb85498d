#pragma once
// Keeps a restored or centred window usable: a size the screen can show and a frame the
// user can reach, whatever numbers the configuration file holds.

#include <cstdint>
#include <vector>

#include "layout.h"

namespace kadris {

// An outer frame as asked for, in 64 bits so that no stored number overflows on the way.
struct WantedFrame {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

// The smallest outer frame a window is given.
inline constexpr int MinimumFrameWidth = 160;
inline constexpr int MinimumFrameHeight = 120;
// How much of the frame's width, and of its height from the top, must stay on the screen
// for the user to reach the title bar.
inline constexpr int ReachableStrip = 64;

// The frame `wanted` becomes on the screens whose available areas are `areas` (the primary
// first): on the area it overlaps most (the primary when it overlaps none), no smaller than
// the minimum and no larger than that area; its top edge not above the area, and a strip
// of it on the area. A frame that had to shrink, or that would show less than the strip,
// is moved wholly onto the area. A frame that already satisfies all this is kept exactly.
Bounds UsableFrame(const WantedFrame& wanted, const std::vector<Bounds>& areas);

}  // namespace kadris
