#pragma once
// MGS files (.MGS): a gigascreen picture of two layers with bitmaps running line by line
// from the top and ready ColorIndex numbers, an ink and a paper for every 8-pixel group.

#include <array>
#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

inline constexpr int MgsModeOffset = 4;
inline constexpr int MgsBorder1Offset = 5;
inline constexpr int MgsBorder2Offset = 6;
inline constexpr int MgsBitmap1Offset = 7;
inline constexpr int MgsBitmap2Offset = MgsBitmap1Offset + BitmapAreaSize;
inline constexpr int MgsColors1Offset = MgsBitmap2Offset + BitmapAreaSize;
inline constexpr int MgsColors2Offset = MgsColors1Offset + 2 * BitmapAreaSize;
inline constexpr int MgsLayoutSize = MgsColors2Offset + 2 * BitmapAreaSize;
// The file is read one byte past its layout; that byte is not used.
inline constexpr int MgsCapacity = MgsLayoutSize + 1;

// For each mode and third of the screen: 1 when every pixel line has its own colours,
// 0 when a character row takes the colours stored for its top line.
inline constexpr std::array<std::array<std::uint8_t, 3>, 9> MgsAttributeModeTable = {{
    {0, 0, 0},
    {0, 1, 1},
    {1, 1, 1},
    {0, 0, 0},
    {1, 1, 1},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
}};

// Draws `bytes` (MgsCapacity of them) into WorkBitmap and sets the border.
Status DecodeMgsFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
