/*
 * Tests the SCR decoder in two parts. First, a size rule maps a file's length to a screen layout
 * variant. Then each variant is decoded through the DecodedPicture fixture, which opens bytes
 * under a .scr name and exposes the resulting screen. The checks read DisplayMode, the indices
 * Work returns from the work bitmap, and the colours those indices resolve to. StandardScreen
 * builds the common 6912-byte input that several tests start from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "decoded_picture.h"
#include "scr.h"

namespace kadris {
namespace {

// Fills the 6144-byte bitmap area with one pixel byte and the 768 attribute bytes after it with
// one attribute, so every 8x8 cell looks the same.
Bytes StandardScreen(std::uint8_t pixels, std::uint8_t attribute) {
  Bytes file(6912, pixels);
  std::fill(file.begin() + 6144, file.end(), attribute);
  return file;
}

// ScrVariantIndex may give an index outside the variant table, as 6 for 13824 or 255 for 32;
// ScrVariantOfSize then gives no variant.
TEST(ScrSizeRule, PicksTheVariantOfEachLayoutSize) {
  struct Case {
    std::uint64_t size;
    int index;  // ScrVariantIndex
    std::optional<ScrVariant> variant;
  };
  const Case cases[] = {
      {6976, 0, ScrVariant::Palette},     {6144, 1, ScrVariant::BitmapOnly}, {6912, 2, ScrVariant::Standard},
      {12288, 3, ScrVariant::EightByOne}, {12289, 4, ScrVariant::HiRes},     {0, 0, ScrVariant::Palette},
      {8192, 2, ScrVariant::Standard},    {13824, 6, std::nullopt},          {32, 255, std::nullopt},
  };
  for (const Case& c : cases) {
    // The index takes the size cut to 32 bits, while ScrVariantOfSize takes the full 64-bit size.
    EXPECT_EQ(ScrVariantIndex(static_cast<std::uint32_t>(c.size)), c.index) << c.size;
    EXPECT_EQ(ScrVariantOfSize(c.size), c.variant) << c.size;
  }
  // Sizes are not wrapped at 65536: 65536 + 6912 is no standard screen.
  EXPECT_EQ(ScrVariantOfSize(65536 + 6912), std::nullopt);
  // 65536 alone, which would be 0 and so the palette screen if reduced modulo 65536, has no
  // variant either.
  EXPECT_EQ(ScrVariantOfSize(65536), std::nullopt);
}

// Every test here opens its bytes under the same .scr name, so only the size chooses the variant.
class ScrFiles : public DecodedPicture {
 protected:
  OpenOutcome Open(const Bytes& bytes) { return DecodedPicture::Open(bytes, "pic.scr"); }
};

// 0x47 and 0xC7 differ only in bit 7, yet both give entry 224 and the same white, so that bit has
// no effect.
TEST_F(ScrFiles, StandardScreenIgnoresFlashAndAppliesBright) {
  for (std::uint8_t attribute : {std::uint8_t{0x47}, std::uint8_t{0xC7}}) {
    Open(StandardScreen(0xFF, attribute));
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(Work(0, 0), 224);
    EXPECT_EQ(Work(255, 191), 224);
    EXPECT_EQ(screen.WorkBitmap.ColorAt(100, 100), (Rgb{254, 254, 254}));
  }
  // With pixel byte 0x0F, pixels 0 to 3 are paper (attribute paper 0, entry 0) and pixels 4 to 7
  // are ink.
  Open(StandardScreen(0x0F, 0x47));
  EXPECT_EQ(Work(3, 0), 0);  // paper black
  EXPECT_EQ(Work(4, 0), 224);
}

// Offset 33 is character row 1, column 1, which covers x 8..15 and y 8..15. Pixel byte 0xF0 makes
// the left four pixels of each line ink and the right four paper.
TEST_F(ScrFiles, StandardScreenTakesEachCellsAttribute) {
  Bytes file = StandardScreen(0xF0, 0);
  file[6144 + 33] = 0x0A;  // row 1, column 1: ink 2 red, paper 1 blue
  Open(file);
  EXPECT_EQ(Work(8, 8), SolidEntry(ColorIndexOf(2, 0)));    // ink
  EXPECT_EQ(Work(12, 15), SolidEntry(ColorIndexOf(1, 0)));  // paper
  EXPECT_EQ(Work(0, 8), 0);                                 // neighbour cell: attribute 0
  EXPECT_EQ(Work(8, 16), 0);
}

TEST_F(ScrFiles, BitmapOnlyIsWhiteOnBlack) {
  Bytes file(6144, 0);
  file[256] = 0x80;  // pixel line 1 of the top row, leftmost pixel
  Open(file);
  EXPECT_EQ(Work(0, 1), 208);
  EXPECT_EQ(screen.WorkBitmap.ColorAt(0, 1), (Rgb{202, 202, 202}));
  EXPECT_EQ(Work(1, 1), 0);
  EXPECT_EQ(Work(0, 0), 0);
}

// The 64 bytes after the attributes (6912..6975) form four groups of 16 colour bytes. Attribute
// bits 7-6 choose the group; ink n sits at n and paper n at 8+n. Ink: 6912 + 3*16 + 5 = 6965.
// Paper: 6912 + 48 + 8 = 6968.
TEST_F(ScrFiles, PaletteScreenTakesColorBytesFromItsPaletteBlock) {
  Bytes file(6976, 0);
  file[0] = 0xF0;
  file[6144] = 0xC5;  // palette 3, ink 5, paper 0
  file[6965] = 0x1C;  // ink: red 224
  file[6968] = 0x03;  // paper: blue 192
  Open(file);
  EXPECT_EQ(screen.DisplayMode, 3);
  // The work bitmap holds the colour byte itself as the index.
  EXPECT_EQ(screen.GrbBitmap.IndexAt(0, 0), 0x1C);
  EXPECT_EQ(screen.GrbBitmap.ColorAt(0, 0), (Rgb{224, 0, 0}));
  EXPECT_EQ(screen.GrbBitmap.ColorAt(7, 0), (Rgb{0, 0, 192}));
}

TEST_F(ScrFiles, EightByOneTakesAnAttributePerPixelLine) {
  Bytes file(12288, 0xFF);
  std::fill(file.begin() + 6144, file.end(), std::uint8_t{0});
  file[6144] = 0x01;        // byte 0 (line 0): blue ink
  file[6144 + 256] = 0x42;  // byte 256 (line 1 of the top row): bright red ink
  Open(file);
  EXPECT_EQ(Work(0, 0), SolidEntry(ColorIndexOf(1, 0)));
  EXPECT_EQ(Work(0, 1), SolidEntry(ColorIndexOf(2, 1)));
  EXPECT_EQ(Work(0, 2), 0);
}

// One offset in each of the two 6144-byte areas gives a 16-pixel span: 8 pixels from the first
// area, then 8 from the second. Byte 12288 chooses the ink and paper pair. Modes 6 and 70 differ
// only in bit 6 and give the same pair.
TEST_F(ScrFiles, HiResInterleavesTheTwoAreasAndPicksTheColorPair) {
  struct Pair {
    std::uint8_t mode;
    Rgb ink, paper;
  };
  for (const Pair& p : {Pair{6, {0, 0, 0}, {254, 254, 254}}, Pair{14, {0, 0, 254}, {254, 254, 0}},
                        Pair{70, {0, 0, 0}, {254, 254, 254}}}) {
    Bytes file(12289, 0);
    file[0] = 0x80;     // first area: pixel 0
    file[6144] = 0x01;  // second area: pixel 15
    file[12288] = p.mode;
    Open(file);
    EXPECT_EQ(screen.DisplayMode, 2);
    // A set bit is index 1 and shows the ink colour.
    EXPECT_EQ(screen.HiResBitmap.ColorAt(0, 0), p.ink) << int(p.mode);
    EXPECT_EQ(screen.HiResBitmap.ColorAt(1, 0), p.paper);
    EXPECT_EQ(screen.HiResBitmap.IndexAt(15, 0), 1);
    EXPECT_EQ(screen.HiResBitmap.IndexAt(8, 0), 0);
  }
}

// Each size below must still yield a screen that is defined and displayable.
TEST_F(ScrFiles, ShortAndOddSizesShowNothingButStayWellDefined) {
  Open(Bytes{});  // 0 bytes picks the palette variant and reads nothing
  EXPECT_EQ(screen.DisplayMode, 3);
  EXPECT_EQ(screen.GrbBitmap.IndexAt(0, 0), 0);

  Open(Bytes(32, 0xFF));  // outside the table
  EXPECT_EQ(screen.DisplayMode, 0);
  EXPECT_EQ(Work(0, 0), 0);

  // Bytes past 6912 are 0xFF but ignored. The bottom line still takes attribute 0x47 and gives
  // entry 224.
  Bytes big(8192, 0xFF);  // picks the standard screen; only its layout is read
  std::fill(big.begin() + 6144, big.begin() + 6912, std::uint8_t{0x47});
  Open(big);
  EXPECT_EQ(Work(0, 191), 224);

  Bytes wrapped = StandardScreen(0xFF, 0x47);
  // 65536 leading zeros make a 72448-byte file, which matches no variant.
  wrapped.insert(wrapped.begin(), 65536, 0);  // 65536 + 6912 bytes: not a standard screen
  Open(wrapped);
  EXPECT_EQ(Work(0, 0), 0);
}

}  // namespace
}  // namespace kadris
