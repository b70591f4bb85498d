#include "tricolor.h"

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr int GreenOffset = BitmapAreaSize;
constexpr int BlueOffset = 2 * BitmapAreaSize;

// A bright colour's SolidEntry is 32 times its colour number, so the entry of several
// components is the sum (the bitwise or) of the one-component entries.
static_assert([] {
  for (unsigned v = 0; v < 8; ++v)
    if (TricolorEntryTable[v] != ((v & 1 ? TricolorEntryTable[1] : 0) | (v & 2 ? TricolorEntryTable[2] : 0) |
                                  (v & 4 ? TricolorEntryTable[4] : 0)))
      return false;
  return true;
}());

}  // namespace

Status DecodeTricolorFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  // Each plane lights its own component's entry where its bit is 1; the sum of the three
  // is their bitwise or.
  static constexpr ColorWords Red = ColorWordsOf(TricolorEntryTable[1], 0);
  static constexpr ColorWords Green = ColorWordsOf(TricolorEntryTable[2], 0);
  static constexpr ColorWords Blue = ColorWordsOf(TricolorEntryTable[4], 0);
  WalkScreen(screen.WorkBitmap, [bytes](const DecoderScratch& s) {
    StorePixels(EightPixelTarget(s), EightPixels(Red, bytes[s.PixelOffset]) |
                                         EightPixels(Green, bytes[GreenOffset + s.PixelOffset]) |
                                         EightPixels(Blue, bytes[BlueOffset + s.PixelOffset]));
  });
  return Status::Success();
}

}  // namespace kadris
