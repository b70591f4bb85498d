#pragma once
// Multicolour files: a full bitmap with an attribute for every 8 pixels of every line
// (.MLT, .MC) or of every second line (.IFL), and .MCX, two .MC pictures shown mixed.

#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// The three one-layer layouts: the order of the bitmap and the height of an attribute block.
enum class MulticolourLayout : std::uint8_t {
  Mlt = 0,  // interleaved bitmap, 8 x 1 attributes
  Ifl = 1,  // interleaved bitmap, 8 x 2 attributes
  Mc = 2,   // bitmap line after line from the top, 8 x 1 attributes
};

// The buffer size of a layout: the bitmap and its attribute lines, 32 bytes each, one line
// for every 192 pixel lines or (.IFL) for every 2.
constexpr int MulticolourCapacity(MulticolourLayout layout) {
  return BitmapAreaSize + (layout == MulticolourLayout::Ifl ? 96 : 192) * 32;
}

// Two .MC pictures back to back.
inline constexpr int MulticolorPairCapacity = 4 * BitmapAreaSize;

// Draw `bytes` (the layout's capacity of them) in WorkBitmap with a black border: one
// picture in the layout the extension chose, or the mixed pair.
template <MulticolourLayout Layout>
Status DecodeMulticolourFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);
Status DecodeMulticolourPair(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
