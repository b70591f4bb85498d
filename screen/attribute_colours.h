#pragma once
// The colours of a standard attribute byte, looked up once per attribute value rather than
// once per byte of the picture: ink in bits 0..2, paper in bits 3..5, bright in bit 6; the
// flash bit 7 takes no part.

#include <array>
#include <cstdint>

#include "palette.h"

namespace kadris {

struct InkPaper {
  std::uint8_t Ink = 0;
  std::uint8_t Paper = 0;
};

namespace detail {

// The bright bit as the selector of the sixteen-entry tables.
constexpr unsigned BrightSelector(unsigned a) { return ((a >> 6) & 1) * 8; }

}  // namespace detail

// The ColorIndex of ink and paper, indexed n + 8 * bright in ColorIndexTable.
inline constexpr std::array<InkPaper, 256> AttributeColorIndex = [] {
  std::array<InkPaper, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned selector = detail::BrightSelector(a);
    table[a] = {ColorIndexTable[(a & 7) + selector], ColorIndexTable[((a >> 3) & 7) + selector]};
  }
  return table;
}();

}  // namespace kadris
