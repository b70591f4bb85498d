#pragma once
// The mix chart of the two-layer samples: every colour of layer 1 over every colour of
// layer 2, so that each of the 225 MixedPalette mixes shows in a square of its own.

#include <cstdint>

#include "screen_bytes.h"

namespace kadris {

// An attribute whose ink and paper are both ColorIndex c (0..14).
constexpr std::uint8_t SolidAttribute(int c) {
  const int n = (c + 1) / 2;
  return Attribute(n, n, c > 0 && c % 2 == 0 ? 1 : 0);
}

// The chart fills character rows 0..14 and columns 1..30: layer 1 takes ColorIndex
// (column - 1) / 2, layer 2 ColorIndex row. Outside it both layers are black.
constexpr std::uint8_t MixChartAttribute(int layer, int charRow, int column) {
  if (charRow >= 15 || column < 1 || column > 30) return 0;
  return SolidAttribute(layer == 1 ? (column - 1) / 2 : charRow);
}

}  // namespace kadris
