#pragma once
// Multi-block gigascreen files (.MG1, .MG2, .MG4, .MG8): two screens mixed pixel by pixel
// whose attributes cover blocks 8 pixels wide and 1, 2, 4 or 8 lines high. A code in the
// header, not the extension, chooses the layout.

#include <cstdint>
#include <optional>
#include <span>

#include "decoder.h"

namespace kadris {

enum class MultiblockLayout : std::uint8_t {
  Mixed = 0,  // 8 x 1 blocks in columns 8..23, 8 x 8 in the eight columns at each side
  Height2 = 1,
  Height4 = 2,
  Height8 = 3,
};

// The header: byte 4 the layout code, bytes 5 and 6 the two screens' border colours.
inline constexpr int MultiblockHeaderSize = 256;
inline constexpr int MultiblockCodeBytes = 5;  // the bytes the header must at least hold

// The layout of header byte 4 (its low bit ignored), or none: codes 6, 7 and 10..255 have
// no layout and show nothing.
std::optional<MultiblockLayout> MultiblockLayoutOfCode(std::uint8_t code);

// The buffer size of a layout, the full length of its file.
int MultiblockCapacity(MultiblockLayout layout);

// The most bytes any layout reads: the mixed layout's length.
inline constexpr int MultiblockFileCapacity = 19456;

// Picks the layout by the header's code and draws `bytes` (MultiblockFileCapacity of them)
// in WorkBitmap; the border mixes the two screens' border colours. A file shorter than the
// 5 bytes that hold the code is a failure.
Status DecodeMultiblockFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
