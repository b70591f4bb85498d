#include <gtest/gtest.h>

#include "decoded_picture.h"
#include "multicolor.h"

namespace kadris {
namespace {

class MulticolorFiles : public DecodedPicture {};

TEST_F(MulticolorFiles, WhitePaperEverywhere) {
  for (const char* name : {"white.mlt", "white.mc", "white.ifl"}) {
    const Bytes file = Runs({{6144, 0}, {6144, 0x38}});
    screen.Border = Rgb{1, 2, 3};
    EXPECT_TRUE(Open(file, name).Failure.Ok());
    EXPECT_EQ(Work(0, 0), 208) << name;
    EXPECT_EQ(Work(255, 191), 208);
    EXPECT_EQ(screen.Border, Black);
    EXPECT_EQ(screen.DisplayMode, 0);
  }
}

// Where each layout takes the bitmap byte and the attribute of a pixel line.
TEST_F(MulticolorFiles, EachLayoutFindsItsBitmapAndAttributeBytes) {
  struct Case {
    const char* name;
    int bitmapOffset, attributeOffset;
    int y, column;  // the byte they colour
  };
  const Case cases[] = {
      {"a.mlt", 32, 6144 + 8 * 32, 8, 0},  // interleaved: offset 32 is line 8
      {"a.mc", 32, 6144 + 32, 1, 0},       // linear: offset 32 is line 1
      {"a.mlt", 2048 + 256 + 5, 6144 + 65 * 32 + 5, 65, 5},
      {"a.ifl", 4 * 256 + 3, 6144 + 2 * 32 + 3, 4, 3},  // lines 4 and 5 share attribute line 2
      {"b.ifl", 5 * 256 + 3, 6144 + 2 * 32 + 3, 5, 3},
      {"a.ifl", 6144 - 1, 9216 - 1, 191, 31},  // line 191: attribute line 95, the last byte
  };
  for (const Case& c : cases) {
    Bytes file(12288, 0);
    file[c.bitmapOffset] = 0xC0;     // two ink pixels at the left
    file[c.attributeOffset] = 0xCA;  // flash, bright, red ink on blue paper
    Open(file, c.name);
    const int x = c.column * 8;
    EXPECT_EQ(Work(x, c.y), SolidEntry(4)) << c.name << " line " << c.y;
    EXPECT_EQ(Work(x + 1, c.y), SolidEntry(4));
    EXPECT_EQ(Work(x + 2, c.y), SolidEntry(2));                     // bright blue paper
    EXPECT_NE(Work(x, c.y == 191 ? 190 : c.y + 1), SolidEntry(4));  // the byte is this line's alone
  }
}

TEST_F(MulticolorFiles, ShortFilesLeaveBlackAndStandardScreensColorOnlyTheirTopLines) {
  Open(Runs({{6144, 0xFF}, {768, 0x47}}), "screen.mlt");
  EXPECT_EQ(Work(0, 23), 224);  // 768 attribute bytes: lines 0..23
  EXPECT_EQ(Work(0, 24), 0);    // beyond the file: attribute 0, black on black

  Open(Runs({{6144, 0xFF}, {30000, 0x47}}), "long.ifl");
  EXPECT_EQ(Work(255, 191), 224);
}

// Two .MC halves, each of one bitmap byte and one attribute everywhere.
Bytes PairOf(std::uint8_t pixels1, std::uint8_t attribute1, std::uint8_t pixels2, std::uint8_t attribute2) {
  return Runs({{6144, pixels1}, {6144, attribute1}, {6144, pixels2}, {6144, attribute2}});
}

TEST_F(MulticolorFiles, PairMixesItsTwoHalves) {
  Open(PairOf(0xFF, 0x47, 0x00, 0x10), "mix.mcx");  // bright white ink over red paper
  EXPECT_EQ(Work(0, 0), 59);
  EXPECT_EQ(Work(255, 191), 59);
  EXPECT_EQ(screen.WorkBitmap.ColorAt(9, 9), (Rgb{230, 157, 157}));
  EXPECT_EQ(screen.Border, Black);

  // Equal halves show what either half shows as .MC: SolidEntry values only.
  Bytes half(12288);
  for (std::size_t i = 0; i < half.size(); ++i) half[i] = static_cast<std::uint8_t>(i * 37 + i / 251);
  Bytes pair = half;
  pair.insert(pair.end(), half.begin(), half.end());
  Open(half, "half.mc");
  const std::vector<std::uint8_t> single(screen.WorkBitmap.Bytes().begin(), screen.WorkBitmap.Bytes().end());
  Open(pair, "pair.mcx");
  EXPECT_TRUE(std::equal(single.begin(), single.end(), screen.WorkBitmap.Bytes().begin()));

  Bytes file = PairOf(0, 0, 0, 0);
  file[32] = 0x80;              // layer 1, line 1: leftmost pixel
  file[6144 + 32] = 0x01;       // its attribute: blue ink
  file[12288 + 64 + 1] = 0x01;  // layer 2, line 2, column 1: rightmost pixel
  file[18432 + 64 + 1] = 0x06;  // its attribute: yellow ink
  file.resize(18432 + 65 + 1);  // short: the rest of layer 2 is black
  Open(file, "cells.mcx");
  EXPECT_EQ(Work(0, 1), 1);
  EXPECT_EQ(Work(1, 1), 0);
  EXPECT_EQ(Work(15, 2), 15 * 11);
  EXPECT_EQ(Work(15, 3), 0);
}

}  // namespace
}  // namespace kadris
