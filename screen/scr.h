#pragma once
// Standard screen files (.SCR): five layouts told apart by the file's size alone.

#include <cstdint>
#include <optional>
#include <span>

#include "decoder.h"

namespace kadris {

enum class ScrVariant : std::uint8_t {
  Palette = 0,     // 6976: standard screen + 64-byte palette block, GrbBitmap, mode 3
  BitmapOnly = 1,  // 6144: bitmap area alone, white on black
  Standard = 2,    // 6912: the standard screen
  EightByOne = 3,  // 12288: bitmap + one attribute per 8x1 pixels
  HiRes = 4,       // 12289: two bitmap areas making 512x192, + mode byte, HiResBitmap, mode 2
};

// The size rule: the 2-bit fields at bits 0..1, 12..13 and 9..10 of the size, less the one
// at bits 5..6, kept to one byte. It picks 0..4 for the five layouts' sizes.
constexpr std::uint8_t ScrVariantIndex(std::uint32_t size) {
  return static_cast<std::uint8_t>((size & 3) + ((size >> 12) & 3) + ((size >> 9) & 3) - ((size >> 5) & 3));
}

// The variant a file of `size` bytes is decoded as, or none: a size whose index lies
// outside the five, or a size of 65536 bytes or more, which the rule was never meant for.
std::optional<ScrVariant> ScrVariantOfSize(std::uint64_t size);

// Whether `size` is exactly one of the five layouts' sizes, rather than a size the rule
// merely maps onto one.
bool IsScrLayoutSize(std::uint64_t size);

// The most bytes a variant reads: the largest layout.
inline constexpr int ScrCapacity = 12289;

// Picks the variant by the file's size and draws it from `bytes` (ScrCapacity of them) in
// the variant's bitmap and mode. A size that picks none draws nothing.
Status DecodeScr(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
