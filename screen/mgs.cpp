#include "mgs.h"

#include <cstring>

namespace kadris {
namespace {

// Sixteen bytes handled at once: one lane per 8-pixel group, or per pixel.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

Lanes Load(const std::uint8_t* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// The inks (even bytes) and papers (odd bytes) of sixteen groups' colour pairs.
Lanes Inks(const std::uint8_t* pairs) {
  return __builtin_shufflevector(Load(pairs), Load(pairs + 16), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20,
                                 22, 24, 26, 28, 30);
}
Lanes Papers(const std::uint8_t* pairs) {
  return __builtin_shufflevector(Load(pairs), Load(pairs + 16), 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21,
                                 23, 25, 27, 29, 31);
}

// Interleaving two vectors by 1-, 2- and 4-byte units: the three steps that turn eight
// vectors of "pixel k of groups 0..15" into the groups' eight pixels side by side.
Lanes Low8(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
Lanes High8(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}
Lanes Low16(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
}
Lanes High16(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30, 31);
}
Lanes Low32(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 1, 2, 3, 16, 17, 18, 19, 4, 5, 6, 7, 20, 21, 22, 23);
}
Lanes High32(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 9, 10, 11, 24, 25, 26, 27, 12, 13, 14, 15, 28, 29, 30, 31);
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
    const Lanes bit = Lanes{} + static_cast<std::uint8_t>(0x80 >> k);
    const Lanes set1 = reinterpret_cast<Lanes>((bits1 & bit) == bit);
    const Lanes set2 = reinterpret_cast<Lanes>((bits2 & bit) == bit);
    pixel[k] = (paper1 ^ (change1 & set1)) + (paper2 ^ (change2 & set2));
  }
  const Lanes p01[2] = {Low8(pixel[0], pixel[1]), High8(pixel[0], pixel[1])};
  const Lanes p23[2] = {Low8(pixel[2], pixel[3]), High8(pixel[2], pixel[3])};
  const Lanes p45[2] = {Low8(pixel[4], pixel[5]), High8(pixel[4], pixel[5])};
  const Lanes p67[2] = {Low8(pixel[6], pixel[7]), High8(pixel[6], pixel[7])};
  for (int half = 0; half < 2; ++half) {  // groups 0..7, then 8..15
    const Lanes p0123[2] = {Low16(p01[half], p23[half]), High16(p01[half], p23[half])};
    const Lanes p4567[2] = {Low16(p45[half], p67[half]), High16(p45[half], p67[half])};
    for (int quarter = 0; quarter < 2; ++quarter) {  // four groups each
      const Lanes groups[2] = {Low32(p0123[quarter], p4567[quarter]), High32(p0123[quarter], p4567[quarter])};
      std::memcpy(target + 64 * half + 32 * quarter, groups, sizeof groups);
    }
  }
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

ReadFailure DecodeMgsFile(Screen& screen, const std::string& fileName) {
  std::array<std::uint8_t, MgsCapacity> buffer;
  if (ReadFailure failure = ReadImageFile(fileName, buffer, screen.Scratch.FileSize)) return failure;
  DrawMgs(screen, buffer);
  return std::nullopt;
}

}  // namespace kadris
