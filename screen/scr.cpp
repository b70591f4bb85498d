#include "scr.h"

#include <array>
#include <cstring>

#include "layer_words.h"
#include "screen_walk.h"

namespace kadris {
namespace {

constexpr std::array<int, 5> LayoutSizes = {6976, 6144, 6912, 12288, 12289};
constexpr int PaletteBlockOffset = StandardScreenSize;
constexpr int ModeByteOffset = 2 * BitmapAreaSize;

// Stores the eight pixels of one bitmap byte, coloured by `colours`, at the walk's column.
void PlotOneLayer(const DecoderScratch& s, const ColourWords& colours, std::uint8_t pixelByte) {
  const std::uint64_t eight = OneLayerPixels(colours, pixelByte);
  std::memcpy(s.RowPtr + s.Column * 8, &eight, sizeof eight);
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
    PlotOneLayer(s, SolidWords[file[s.AttrOffset]], file[s.PixelOffset]);
  });
}

void DecodeBitmapOnlyScreen(Screen& screen, std::span<const std::uint8_t> file) {
  SetBorderColor(screen, Black);
  constexpr ColourWords WhiteOnBlack{0, detail::Broadcast(SolidEntry(13))};  // 202, 202, 202
  WalkScreen(screen, screen.WorkBitmap,
             [&](DecoderScratch& s) { PlotOneLayer(s, WhiteOnBlack, file[s.PixelOffset]); });
}

void DecodePaletteScreen(Screen& screen, std::span<const std::uint8_t> file) {
  screen.DisplayMode = ShowGrbBitmap;
  SetBorderColor(screen, Black);
  // The colour bytes of every attribute, once per file: palette p = bits 7..6 lies at
  // 16 * p in the palette block, its eight inks first, then its eight papers.
  std::array<ColourWords, 256> coloursOf;
  for (unsigned a = 0; a < 256; ++a) {
    const unsigned palette = PaletteBlockOffset + (a >> 6) * 16;
    const std::uint64_t ink = detail::Broadcast(file[palette + (a & 7)]);
    const std::uint64_t paper = detail::Broadcast(file[palette + 8 + ((a >> 3) & 7)]);
    coloursOf[a] = {paper, ink ^ paper};
  }
  WalkScreen(screen, screen.GrbBitmap,
             [&](DecoderScratch& s) { PlotOneLayer(s, coloursOf[file[s.AttrOffset]], file[s.PixelOffset]); });
}

void DecodeEightByOneScreen(Screen& screen, std::span<const std::uint8_t> file) {
  SetBorderColor(screen, Black);
  WalkScreen(screen, screen.WorkBitmap, [&](DecoderScratch& s) {
    // The attribute of each bitmap byte lies 6144 bytes after it.
    s.AttrOffset = static_cast<std::uint16_t>(BitmapAreaSize + s.LineBase + s.Column);
    PlotOneLayer(s, SolidWords[file[s.AttrOffset]], file[s.PixelOffset]);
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
  static constexpr std::array<Variant, 5> ScrVariantTable = {DecodePaletteScreen, DecodeBitmapOnlyScreen,
                                                             DecodeStandardScreen, DecodeEightByOneScreen,
                                                             DecodeHiResScreen};
  ScrVariantTable[static_cast<std::size_t>(variant)](screen, file);
}

ReadFailure DecodeScr(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  if (const std::optional<ScrVariant> variant = ScrVariantOfSize(fileSize))
    DecodeScrVariant(screen, *variant, bytes.first(static_cast<std::size_t>(ScrLayoutSize(*variant))));
  return std::nullopt;
}

}  // namespace kadris
