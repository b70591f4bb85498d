#pragma once
// Gigascreen files (.IMG, .GSC): two standard screens that make one picture, every pixel the
// even mix of the colours the two screens give it.

#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// Two 6912-byte screens back to back, and one byte more: a 13825th byte is read and not
// used, later bytes are not read.
inline constexpr int GigascreenLayoutSize = 2 * StandardScreenSize;
inline constexpr int GigascreenCapacity = GigascreenLayoutSize + 1;

// Draws `bytes` (GigascreenCapacity of them) in WorkBitmap with a black border; the file's
// length is not compared with the layout.
Status DecodeGigascreenFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
