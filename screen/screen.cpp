/*
 * Sets up the screen model and resets it. The constructor fills the fixed palettes once,
 * ResetScreen runs before each decode, and ShownBitmap maps DisplayMode to a bitmap.
 */
#include "screen.h"
namespace kadris {

Screen::Screen() { CreateScreenBitmaps(*this); }

void CreateScreenBitmaps(Screen& screen) {
  // Entry 0 is skipped here, because ResetScreen sets it black before each decode.
  for (unsigned i = 1; i < 256; ++i) screen.WorkBitmap.SetPaletteEntry(i, MixedPaletteEntry(i));
  for (unsigned i = 0; i < 256; ++i) screen.GrbBitmap.SetPaletteEntry(i, GrbPalette(i));
  for (Rgb& entry : screen.HiResColorBitmap.Palette()) entry = Black;
  SetBorderColor(screen, Black);
}

void SetBorderColor(Screen& screen, Rgb color) { screen.Border = color; }

void ResetScreen(Screen& screen) {
  screen.WorkBitmap.SetPaletteEntry(0, Black);
  screen.BlackDot.SetPaletteEntry(0, Black);
  screen.WorkBitmap.Fill(0);
  SetBorderColor(screen, Black);
}

const IndexedBitmap& ShownBitmap(const Screen& screen) {
  switch (screen.DisplayMode) {
    case ShowSixteenColorBitmap:
      return screen.SixteenColorBitmap;
    case ShowHiResBitmap:
      return screen.HiResBitmap;
    case ShowGrbBitmap:
      return screen.GrbBitmap;
    case ShowHiResColorBitmap:
      return screen.HiResColorBitmap;
    default:
      return screen.WorkBitmap;
  }
}

}  // namespace kadris
