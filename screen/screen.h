#pragma once
// The screen model every decoder writes into: six bitmaps, the border colour, the mode
// that chooses the bitmap shown, and the loop record the decoders walk the screen with.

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

// The loop state of a decode. PlotEightPixels takes all its inputs from here.
struct DecoderScratch {
  std::uint8_t* RowPtr = nullptr;  // first byte of the target scan line
  std::uint8_t PixelByte1 = 0;
  std::uint8_t PixelByte2 = 0;
  std::uint8_t Ink1 = 0;  // ColorIndex, or a whole entry for one layer
  std::uint8_t Ink2 = 0;  // 15 * ColorIndex
  std::uint8_t Paper1 = 0;
  std::uint8_t Paper2 = 0;
  std::uint8_t Column = 0;   // 0..31
  std::uint8_t CharRow = 0;  // 0..23
  std::uint8_t Selector = 0;
  std::uint8_t AuxByte = 0;
  std::uint16_t RowBase = 0;
  std::uint16_t LineOffset = 0;
  std::uint16_t TopLine = 0;
  std::uint16_t AttrOffset = 0;
  std::uint16_t AuxOffset = 0;
  std::uint16_t PixelOffset = 0;
  std::uint16_t LineInChar = 0;
  std::uint16_t LineBase = 0;
  std::uint16_t AttrRowOffset = 0;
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
  DecoderScratch Scratch;
};

// Sets the fixed palettes (MixedPalette entries 1..255, GrbPalette, HiResColorBitmap all
// black) and a black border.
void CreateScreenBitmaps(Screen& screen);

void SetBorderColor(Screen& screen, Rgb colour);

// Before every decode: entry 0 and BlackDot black, every WorkBitmap pixel entry 0, black
// border. The other bitmaps keep the previous picture; their decoders rewrite them whole.
void ResetScreen(Screen& screen);

// The bitmap of the screen's DisplayMode; WorkBitmap for a mode past the last.
const IndexedBitmap& ShownBitmap(const Screen& screen);

}  // namespace kadris
