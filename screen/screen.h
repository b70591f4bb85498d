#pragma once
// The screen model every decoder writes into: six bitmaps, the border colour and the mode
// that chooses the bitmap shown; and the record the decoders walk the screen with.

#include <cstdint>

#include "indexed_bitmap.h"
#include "palette.h"

namespace kadris {

// The standard 6912-byte screen: 6144 bitmap bytes, then 768 attribute bytes.
inline constexpr int ScreenWidth = 256;
inline constexpr int ScreenHeight = 192;
inline constexpr int BitmapAreaSize = 6144;
inline constexpr int AttributeAreaSize = 768;
inline constexpr int StandardScreenSize = BitmapAreaSize + AttributeAreaSize;

// Offset of the top pixel line of character row `charRow` (0..23) in the bitmap area:
// (charRow div 8) * 2048 + (charRow mod 8) * 32.
constexpr int RowBaseOf(int charRow) { return (charRow / 8) * 1792 + charRow * 32; }
// Offset of pixel line `lineInChar` (0..7) within a character row's block.
constexpr int LineOffsetOf(int lineInChar) { return lineInChar * 256; }

// Which bitmap the window shows.
enum DisplayModes : std::uint8_t {
  ShowWorkBitmap = 0,
  ShowSixteenColorBitmap = 1,
  ShowHiResBitmap = 2,
  ShowGrbBitmap = 3,
  ShowHiResColorBitmap = 4,
};

// Where the standard walk stands: the position of one bitmap byte on the screen, in the
// file's standard layout and in the target bitmap. WalkScreen sets it; decoders read it.
struct DecoderScratch {
  std::uint8_t* RowPtr = nullptr;   // first byte of the target scan line
  std::uint8_t Column = 0;          // 0..31
  std::uint16_t TopLine = 0;        // CharRow * 8, the scan line of the row's top line
  std::uint16_t LineInChar = 0;     // 0..7
  std::uint16_t AttrRowOffset = 0;  // CharRow * 32
  std::uint16_t PixelOffset = 0;    // RowBaseOf(CharRow) + LineOffsetOf(LineInChar) + Column
  std::uint16_t AttrOffset = 0;     // 6144 + AttrRowOffset + Column
};

struct Screen {
  Screen();  // runs CreateScreenBitmaps

  IndexedBitmap WorkBitmap{256, 192, 8};  // MixedPalette
  IndexedBitmap SixteenColorBitmap{256, 192, 4};
  IndexedBitmap HiResBitmap{512, 192, 1};
  IndexedBitmap GrbBitmap{256, 192, 8};  // GrbPalette
  IndexedBitmap HiResColorBitmap{512, 192, 4};
  IndexedBitmap BlackDot{1, 1, 1};
  Rgb Border = Black;
  std::uint8_t DisplayMode = ShowWorkBitmap;
};

// Sets the fixed palettes (MixedPalette entries 1..255, GrbPalette, HiResColorBitmap all
// black) and a black border.
void CreateScreenBitmaps(Screen& screen);

void SetBorderColor(Screen& screen, Rgb color);

// Before every decode: entry 0 and BlackDot black, every WorkBitmap pixel entry 0, black
// border. The other bitmaps keep the previous picture; their decoders rewrite them whole.
void ResetScreen(Screen& screen);

// The bitmap of the screen's DisplayMode; WorkBitmap for a mode past the last.
const IndexedBitmap& ShownBitmap(const Screen& screen);

}  // namespace kadris
