#include "scr.h"

#include <array>

#include "screen_walk.h"

namespace kadris {
namespace {

constexpr std::array<int, 5> LayoutSizes = {6976, 6144, 6912, 12288, 12289};
constexpr int LargestLayout = 12289;
constexpr int PaletteBlockOffset = StandardScreenSize;
constexpr int ModeByteOffset = 2 * BitmapAreaSize;

// One layer: the second layer's values stay 0, so PlotEightPixels writes Ink1 or Paper1.
void PlotOneLayer(DecoderScratch& s, std::uint8_t pixelByte) {
  s.PixelByte1 = pixelByte;
  s.PixelByte2 = s.Ink2 = s.Paper2 = 0;
  PlotEightPixels(s);
}

// Ink and paper SolidEntry values of each standard attribute byte, looked up through
// ReversedSolidTable with the bright bit as selector; bit 7 takes no part.
struct SolidColours {
  std::uint8_t ink, paper;
};
constexpr std::array<SolidColours, 256> SolidColoursOf = [] {
  std::array<SolidColours, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned selector = ((a >> 6) & 1) * 8;
    table[a] = {ReversedSolidTable[((a >> 2) & 1) + 2 * ((a >> 1) & 1) + 4 * (a & 1) + selector],
                ReversedSolidTable[((a >> 5) & 1) + 2 * ((a >> 4) & 1) + 4 * ((a >> 3) & 1) + selector]};
  }
  return table;
}();

void SetSolidColours(DecoderScratch& s, std::uint8_t attribute) {
  s.Selector = static_cast<std::uint8_t>(((attribute >> 6) & 1) * 8);
  s.Ink1 = SolidColoursOf[attribute].ink;
  s.Paper1 = SolidColoursOf[attribute].paper;
}

// Colour pair k of the 512-pixel mode: ink the bright colour k, paper bright 7 - k.
Rgb HiResInk(unsigned k) { return MixedColorTable[SolidEntry(ColorIndexOf(k, 1))]; }
Rgb HiResPaper(unsigned k) { return MixedColorTable[SolidEntry(ColorIndexOf(7 - k, 1))]; }

}  // namespace

std::optional<ScrVariant> ScrVariantOfSize(std::uint64_t size) {
  if (size >= 65536) return std::nullopt;
  const std::uint8_t index = ScrVariantIndex(static_cast<std::uint32_t>(size));
  if (index >= LayoutSizes.size()) return std::nullopt;
  return static_cast<ScrVariant>(index);
}

int ScrLayoutSize(ScrVariant variant) { return LayoutSizes[static_cast<std::size_t>(variant)]; }

void DecodeStandardScreen(Screen& screen, std::span<const std::uint8_t> file) {
  SetBorderColor(screen, Black);
  WalkScreen(screen, screen.WorkBitmap, [&](DecoderScratch& s) {
    SetSolidColours(s, file[s.AttrOffset]);
    PlotOneLayer(s, file[s.PixelOffset]);
  });
}

void DecodeBitmapOnlyScreen(Screen& screen, std::span<const std::uint8_t> file) {
  SetBorderColor(screen, Black);
  WalkScreen(screen, screen.WorkBitmap, [&](DecoderScratch& s) {
    s.Ink1 = SolidEntry(13);  // white 202, 202, 202
    s.Paper1 = 0;
    PlotOneLayer(s, file[s.PixelOffset]);
  });
}

void DecodePaletteScreen(Screen& screen, std::span<const std::uint8_t> file) {
  screen.DisplayMode = ShowGrbBitmap;
  SetBorderColor(screen, Black);
  // The colour bytes of every attribute, once per file: palette p = bits 7..6 lies at
  // 16 * p in the palette block, its inks first, then its papers.
  std::array<SolidColours, 256> coloursOf;
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned selector = (a >> 6) * 16;
    coloursOf[a] = {file[PaletteBlockOffset + selector + (a & 7)],
                    file[PaletteBlockOffset + 8 + selector + ((a >> 3) & 7)]};
  }
  WalkScreen(screen, screen.GrbBitmap, [&](DecoderScratch& s) {
    const std::uint8_t attribute = file[s.AttrOffset];
    s.Selector = static_cast<std::uint8_t>((attribute >> 6) * 16);
    s.Ink1 = coloursOf[attribute].ink;
    s.Paper1 = coloursOf[attribute].paper;
    PlotOneLayer(s, file[s.PixelOffset]);
  });
}

void DecodeEightByOneScreen(Screen& screen, std::span<const std::uint8_t> file) {
  SetBorderColor(screen, Black);
  WalkScreen(screen, screen.WorkBitmap, [&](DecoderScratch& s) {
    s.AttrOffset = static_cast<std::uint16_t>(BitmapAreaSize + s.LineBase + s.Column);
    SetSolidColours(s, file[s.AttrOffset]);
    PlotOneLayer(s, file[s.PixelOffset]);
  });
}

void DecodeHiResScreen(Screen& screen, std::span<const std::uint8_t> file) {
  screen.DisplayMode = ShowHiResBitmap;
  const unsigned k = (file[ModeByteOffset] >> 3) & 7;
  screen.HiResBitmap.SetPaletteEntry(0, HiResPaper(k));
  screen.HiResBitmap.SetPaletteEntry(1, HiResInk(k));
  SetBorderColor(screen, Black);
  WalkScreen(screen, screen.HiResBitmap, [&](DecoderScratch& s) {
    s.AttrOffset = static_cast<std::uint16_t>(s.RowBase + BitmapAreaSize + s.Column + s.LineOffset);
    s.PixelByte1 = file[s.PixelOffset];
    s.PixelByte2 = file[s.AttrOffset];
    s.RowPtr[2 * s.Column] = s.PixelByte1;
    s.RowPtr[2 * s.Column + 1] = s.PixelByte2;
  });
}

void DecodeScrVariant(Screen& screen, ScrVariant variant, std::span<const std::uint8_t> file) {
  using Variant = void (*)(Screen&, std::span<const std::uint8_t>);
  static constexpr std::array<Variant, 5> ScrVariantTable = {
      DecodePaletteScreen, DecodeBitmapOnlyScreen, DecodeStandardScreen,
      DecodeEightByOneScreen, DecodeHiResScreen};
  ScrVariantTable[static_cast<std::size_t>(variant)](screen, file);
}

ReadFailure DecodeScr(Screen& screen, const std::string& fileName) {
  ImageFile file(fileName);
  if (file.Failure()) return file.Failure();
  const std::optional<ScrVariant> variant = ScrVariantOfSize(file.Size());
  if (!variant) return std::nullopt;
  std::array<std::uint8_t, LargestLayout> buffer;
  const std::span<std::uint8_t> layout(buffer.data(), static_cast<std::size_t>(ScrLayoutSize(*variant)));
  if (ReadFailure failure = file.ReadInto(layout, screen.Scratch.FileSize)) return failure;
  DecodeScrVariant(screen, *variant, layout);
  return std::nullopt;
}

}  // namespace kadris
