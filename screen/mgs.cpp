#include "mgs.h"

#include "screen_walk.h"

namespace kadris {
namespace {

// The table row of a mode byte: modes past the table draw as mode 0.
constexpr std::size_t MgsModeRow(std::uint8_t mode) { return mode < MgsAttributeModeTable.size() ? mode : 0; }

// The border: the mix of the two layers' border colour numbers. Only the low three bits
// of each byte name a colour; the rest is ignored.
constexpr Rgb MgsBorderColor(std::uint8_t border1, std::uint8_t border2) {
  return BorderColorTable[(border1 & 7) + 8 * (border2 & 7)];
}

}  // namespace

Status DecodeMgsFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  SetBorderColor(screen, MgsBorderColor(bytes[MgsBorder1Offset], bytes[MgsBorder2Offset]));
  const std::array<std::uint8_t, 3> ownLineColors = MgsAttributeModeTable[MgsModeRow(bytes[MgsModeOffset])];
  for (int y = 0; y < ScreenHeight; ++y) {
    // Bitmaps run 32 bytes a pixel line from the top, colour pairs (ink, paper) 64 bytes a
    // line; a row without colours of its own takes its top line's.
    const int colorLine = ownLineColors[y / 64] ? y : y / 8 * 8;
    const std::uint8_t* const bits1 = bytes.data() + MgsBitmap1Offset + y * 32;
    const std::uint8_t* const bits2 = bytes.data() + MgsBitmap2Offset + y * 32;
    const std::uint8_t* const colors1 = bytes.data() + MgsColors1Offset + colorLine * 64;
    const std::uint8_t* const colors2 = bytes.data() + MgsColors2Offset + colorLine * 64;
    std::uint8_t* const target = screen.WorkBitmap.ScanLine(y);
    for (int column = 0; column < 32; column += 16) {
      SixteenGroups groups;
      groups.PixelBytes1 = LoadLanes(bits1 + column);
      groups.PixelBytes2 = LoadLanes(bits2 + column);
      SplitPairs(colors1 + 2 * column, groups.Inks1, groups.Papers1);
      SplitPairs(colors2 + 2 * column, groups.Inks2, groups.Papers2);
      // The second layer's ColorIndex counts 15 to the entry; a byte above 14 wraps.
      groups.Inks2 *= 15;
      groups.Papers2 *= 15;
      PlotSixteenGroups(target + 8 * column, groups);
    }
  }
  return Status::Success();
}

}  // namespace kadris
