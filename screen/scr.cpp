#include "scr.h"

#include <array>

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr std::array<int, 5> LayoutSizes = {6976, 6144, 6912, 12288, 12289};
static_assert(LayoutSizes[4] == ScrCapacity);
constexpr int PaletteBlockOffset = StandardScreenSize;
constexpr int ModeByteOffset = 2 * BitmapAreaSize;
// The second area of the 8x1 and 512-pixel layouts: its byte for a bitmap byte lies this
// far after it.
constexpr int SecondArea = BitmapAreaSize;

// The eight pixels of the walk's bitmap byte in one layer coloured by `colours`.
void PlotOneLayer(const DecoderScratch& s, const ColorWords& colors, std::uint8_t pixelByte) {
  StorePixels(EightPixelTarget(s), EightPixels(colors, pixelByte));
}

// Colour pair k of the 512-pixel mode: ink the bright colour k, paper bright 7 - k.
Rgb HiResInk(unsigned k) { return MixedColorTable[SolidEntry(ColorIndexOf(k, 1))]; }
Rgb HiResPaper(unsigned k) { return MixedColorTable[SolidEntry(ColorIndexOf(7 - k, 1))]; }

// The five variants: each draws from `file`, its layout's size of bytes, already read.
Status DecodeStandardScreen(Screen& screen, std::span<const std::uint8_t> file, std::uint64_t) {
  SetBorderColor(screen, Black);
  WalkScreen(screen.WorkBitmap, [&](const DecoderScratch& s) {
    PlotOneLayer(s, SolidWords[file[s.AttrOffset]], file[s.PixelOffset]);
  });
  return Status::Success();
}

Status DecodeBitmapOnlyScreen(Screen& screen, std::span<const std::uint8_t> file, std::uint64_t) {
  SetBorderColor(screen, Black);
  static constexpr ColorWords WhiteOnBlack = ColorWordsOf(SolidEntry(ColorIndexOf(7, 0)), SolidEntry(0));
  WalkScreen(screen.WorkBitmap,
             [&](const DecoderScratch& s) { PlotOneLayer(s, WhiteOnBlack, file[s.PixelOffset]); });
  return Status::Success();
}

Status DecodePaletteScreen(Screen& screen, std::span<const std::uint8_t> file, std::uint64_t) {
  screen.DisplayMode = ShowGrbBitmap;
  SetBorderColor(screen, Black);
  // The colour bytes of every attribute, once per file: palette p = bits 7..6 lies at
  // 16 * p in the palette block, its eight inks first, then its eight papers.
  std::array<ColorWords, 256> colorsOf;
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned palette = PaletteBlockOffset + (a >> 6) * 16;
    colorsOf[a] = ColorWordsOf(file[palette + (a & 7)], file[palette + 8 + ((a >> 3) & 7)]);
  }
  WalkScreen(screen.GrbBitmap, [&](const DecoderScratch& s) {
    PlotOneLayer(s, colorsOf[file[s.AttrOffset]], file[s.PixelOffset]);
  });
  return Status::Success();
}

Status DecodeEightByOneScreen(Screen& screen, std::span<const std::uint8_t> file, std::uint64_t) {
  SetBorderColor(screen, Black);
  WalkScreen(screen.WorkBitmap, [&](const DecoderScratch& s) {
    PlotOneLayer(s, SolidWords[file[SecondArea + s.PixelOffset]], file[s.PixelOffset]);
  });
  return Status::Success();
}

Status DecodeHiResScreen(Screen& screen, std::span<const std::uint8_t> file, std::uint64_t) {
  screen.DisplayMode = ShowHiResBitmap;
  const unsigned k = (file[ModeByteOffset] >> 3) & 7;
  screen.HiResBitmap.SetPaletteEntry(0, HiResPaper(k));
  screen.HiResBitmap.SetPaletteEntry(1, HiResInk(k));
  SetBorderColor(screen, Black);
  // Each 16-pixel column: its left eight pixels from the first area, its right eight from
  // the second, one bit a pixel as the bitmap holds them.
  WalkScreen(screen.HiResBitmap, [&](const DecoderScratch& s) {
    s.RowPtr[2 * s.Column] = file[s.PixelOffset];
    s.RowPtr[2 * s.Column + 1] = file[SecondArea + s.PixelOffset];
  });
  return Status::Success();
}

constexpr std::array<Decoder, 5> ScrVariantTable = {DecodePaletteScreen, DecodeBitmapOnlyScreen,
                                                    DecodeStandardScreen, DecodeEightByOneScreen,
                                                    DecodeHiResScreen};

}  // namespace

std::optional<ScrVariant> ScrVariantOfSize(std::uint64_t size) {
  if (size >= 65536) return std::nullopt;
  const std::uint8_t index = ScrVariantIndex(static_cast<std::uint32_t>(size));
  if (index >= LayoutSizes.size()) return std::nullopt;
  return static_cast<ScrVariant>(index);
}

bool IsScrLayoutSize(std::uint64_t size) {
  const std::optional<ScrVariant> variant = ScrVariantOfSize(size);
  return variant && static_cast<std::uint64_t>(LayoutSizes[static_cast<std::size_t>(*variant)]) == size;
}

Status DecodeScr(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  const std::optional<ScrVariant> variant = ScrVariantOfSize(fileSize);
  if (!variant) return Status::Success();
  const auto index = static_cast<std::size_t>(*variant);
  return ScrVariantTable[index](screen, bytes.first(static_cast<std::size_t>(LayoutSizes[index])), fileSize);
}

}  // namespace kadris
