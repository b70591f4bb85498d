#include "mgs.h"

#include "byte_lanes.h"

namespace kadris {
namespace {

using lanes::Lanes;
using lanes::Load;

// The inks (even bytes) and papers (odd bytes) of sixteen groups' colour pairs.
Lanes Inks(const std::uint8_t* pairs) {
  return __builtin_shufflevector(Load(pairs), Load(pairs + 16), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24,
                                 26, 28, 30);
}
Lanes Papers(const std::uint8_t* pairs) {
  return __builtin_shufflevector(Load(pairs), Load(pairs + 16), 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25,
                                 27, 29, 31);
}

// PlotEightPixels for sixteen groups side by side: pixel k of a group is (ink1 where bit
// 7 - k of bits1 is set, else paper1) + (ink2 or paper2 by bits2), modulo 256. The MGS
// walk has no table to share between groups, so it does sixteen at a time.
void PlotSixteenGroups(std::uint8_t* target, Lanes bits1, Lanes bits2, Lanes ink1, Lanes paper1, Lanes ink2,
                       Lanes paper2) {
  // Ink where the bit is set, else paper: paper ^ ((ink ^ paper) & set), no branch.
  const Lanes change1 = ink1 ^ paper1, change2 = ink2 ^ paper2;
  Lanes pixel[8];
  for (int k = 0; k < 8; ++k) {
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> k);
    pixel[k] =
        (paper1 ^ (change1 & lanes::Where(bits1, bit))) + (paper2 ^ (change2 & lanes::Where(bits2, bit)));
  }
  lanes::StoreGroups(target, pixel);
}

}  // namespace

void DrawMgs(Screen& screen, std::span<const std::uint8_t> buffer) {
  SetBorderColor(screen, MgsBorderColor(buffer[MgsBorder1Offset], buffer[MgsBorder2Offset]));
  const std::array<std::uint8_t, 3> ownLineColours = MgsAttributeModeTable[MgsModeRow(buffer[MgsModeOffset])];
  for (int row = 0; row < 24; ++row)
    for (int line = 0; line < 8; ++line) {
      const int y = row * 8 + line;
      // Bitmaps run 32 bytes a pixel line from the top, colour pairs 64 bytes a line; a
      // row without colours of its own takes its top line's.
      const int colourLine = row * 8 + ownLineColours[row / 8] * line;
      for (int column = 0; column < 32; column += 16) {
        const std::uint8_t* colours1 = buffer.data() + MgsColours1Offset + colourLine * 64 + 2 * column;
        const std::uint8_t* colours2 = buffer.data() + MgsColours2Offset + colourLine * 64 + 2 * column;
        // The second layer's ColorIndex counts 15 to the entry; a byte above 14 wraps.
        PlotSixteenGroups(screen.WorkBitmap.ScanLine(y) + 8 * column,
                          Load(buffer.data() + MgsBitmap1Offset + y * 32 + column),
                          Load(buffer.data() + MgsBitmap2Offset + y * 32 + column), Inks(colours1),
                          Papers(colours1), Inks(colours2) * 15, Papers(colours2) * 15);
      }
    }
}

}  // namespace kadris
