#pragma once
// Attribute files (.ATR): the 768 attribute bytes of a screen without its pixels, each cell
// shown as a checkerboard of its ink and paper so that both colours stay visible.

#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// 32 x 24 attribute bytes, row by row; later bytes are ignored.
inline constexpr int AttributeFileCapacity = AttributeAreaSize;

// Draws `bytes` (AttributeFileCapacity of them) in WorkBitmap (the border stays black): the
// pixel at x, y shows its cell's ink where x + y is odd and its paper where x + y is even.
Status DecodeAttributeFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
