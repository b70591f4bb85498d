#include "mgs.h"

#include "screen_walk.h"

namespace kadris {
void DrawMgs(Screen& screen, std::span<const std::uint8_t> buffer) {
  SetBorderColor(screen, MgsBorderColor(buffer[MgsBorder1Offset], buffer[MgsBorder2Offset]));
  const std::array<std::uint8_t, 3> ownLineColours = MgsAttributeModeTable[MgsModeRow(buffer[MgsModeOffset])];
  const std::uint8_t* const file = buffer.data();
  WalkScreen(screen.WorkBitmap, [&](const DecoderScratch& s) {
    // Bitmaps run 32 bytes a pixel line from the top, colour pairs (ink, paper) 64 bytes a
    // line; a row without colours of its own takes its top line's.
    const int y = s.TopLine + s.LineInChar;
    const int colourLine = s.TopLine + ownLineColours[s.TopLine / 64] * s.LineInChar;
    const std::uint8_t* const colours1 = file + MgsColours1Offset + colourLine * 64 + 2 * s.Column;
    const std::uint8_t* const colours2 = file + MgsColours2Offset + colourLine * 64 + 2 * s.Column;
    // The second layer's ColorIndex counts 15 to the entry; a byte above 14 wraps.
    const ColourWords layer1 = ColourWordsOf(colours1[0], colours1[1]);
    const ColourWords layer2 = ColourWordsOf(static_cast<std::uint8_t>(15 * colours2[0]),
                                             static_cast<std::uint8_t>(15 * colours2[1]));
    StorePixels(EightPixelTarget(s),
                AddPixels(EightPixels(layer1, file[MgsBitmap1Offset + y * 32 + s.Column]),
                          EightPixels(layer2, file[MgsBitmap2Offset + y * 32 + s.Column])));
  });
}

}  // namespace kadris
