// The two gigascreen formats with a header, multi-block (.MG1 to .MG8) and .MGS, side by
// side: where each layout keeps a pixel's two bitmap bytes, its colours and the two border
// colours. The offsets are the formats' own numbers, written out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_picture.h"

namespace kadris {
namespace {

struct Poke {
  int offset;
  std::uint8_t value;
};

// A file of `size` zero bytes (black paper everywhere) with header byte 4 `code`, the
// layout or mode, and the bytes `pokes`.
Bytes FileWith(std::size_t size, std::uint8_t code, const std::vector<Poke>& pokes) {
  Bytes file(size, 0);
  file[4] = code;
  for (const Poke& poke : pokes) file[poke.offset] = poke.value;
  return file;
}

constexpr std::size_t MultiblockSize = 19456;  // the largest layout: every code fits
constexpr std::size_t MgsSize = 36871;

class MultiblockAndMgsFiles : public DecodedPicture {};

// One block's or line's colours planted as paper (the bitmaps stay 0): red in layer 1, blue
// in layer 2. The lines of the character row they colour show entry 3 + 15 * 1; the other
// lines, and the block to the left, stay black.
TEST_F(MultiblockAndMgsFiles, ColorsReachTheLinesTheirLayoutGivesThem) {
  struct Case {
    const char* name;
    std::uint8_t code;
    int charRow, column;
    std::vector<Poke> colors;
    int firstLine, lines;  // lines of the character row coloured
  };
  // Multi-block: attribute bytes, paper in bits 3..5 (0x10 red, 0x08 blue). MGS: colour
  // bytes, the paper right after the ink (3 red, 1 blue).
  const Case cases[] = {
      {"pic.mg2", 2, 1, 3, {{12739, 0x10}, {15811, 0x08}}, 4, 2},    // height 2: lines 4 and 5
      {"pic.mg2", 3, 1, 3, {{12739, 0x10}, {15811, 0x08}}, 4, 2},    // the low bit ignored
      {"pic.mg1", 0, 2, 10, {{12850, 0x10}, {15922, 0x08}}, 3, 1},   // mixed, centre: line 3
      {"pic.mg1", 1, 2, 27, {{18731, 0x10}, {19115, 0x08}}, 0, 8},   // mixed, right side
      {"pic.mg1", 0, 2, 2, {{18722, 0x10}, {19106, 0x08}}, 0, 8},    // mixed, left side
      {"pic.mg4", 4, 3, 7, {{12775, 0x10}, {14311, 0x08}}, 4, 4},    // height 4: lines 4..7
      {"pic.mg8", 8, 23, 31, {{13311, 0x10}, {14079, 0x08}}, 0, 8},  // the last cell
      {"pic.mgs", 2, 12, 5, {{18706, 3}, {30994, 1}}, 4, 1},         // line 100's own
      {"pic.mgs", 4, 12, 5, {{18706, 3}, {30994, 1}}, 4, 1},         // like mode 2
      {"pic.mgs", 0, 12, 5, {{18450, 3}, {30738, 1}}, 0, 8},         // line 96's for the row
      {"pic.mgs", 0, 12, 5, {{18706, 3}, {30994, 1}}, 0, 0},         // line 100's unused
      {"pic.mgs", 3, 12, 5, {{18450, 3}, {30738, 1}}, 0, 8},         // modes 3, 5..8 like 0
      {"pic.mgs", 8, 12, 5, {{18450, 3}, {30738, 1}}, 0, 8},         //
      {"pic.mgs", 255, 12, 5, {{18450, 3}, {30738, 1}}, 0, 8},       // and modes past 8
      {"pic.mgs", 1, 4, 5, {{14354, 3}, {26642, 1}}, 0, 8},          // mode 1, third 0: rows
      {"pic.mgs", 1, 8, 5, {{16658, 3}, {28946, 1}}, 4, 1},          // third 1: lines
      {"pic.mgs", 1, 23, 31, {{24582, 3}, {36870, 1}}, 7, 1},        // the layout's last byte
  };
  for (const Case& c : cases) {
    const bool mgs = std::string(c.name).ends_with(".mgs");
    Open(FileWith(mgs ? MgsSize : MultiblockSize, c.code, c.colors), c.name);
    ASSERT_TRUE(outcome.Failure.Ok()) << c.name;
    const int x = c.column * 8 + 5;
    for (int line = 0; line < 8; ++line) {
      const bool colored = line >= c.firstLine && line < c.firstLine + c.lines;
      EXPECT_EQ(Work(x, c.charRow * 8 + line), colored ? 3 + 15 * 1 : 0)
          << c.name << " code " << int(c.code) << " row " << c.charRow << " column " << c.column << " line "
          << line;
      EXPECT_EQ(Work(x - 8, c.charRow * 8 + line), 0) << c.name << " code " << int(c.code);
    }
    EXPECT_EQ(screen.DisplayMode, 0);
  }
}

// Bitmap bytes F0 and 3C under layer-1 ink bright white and layer-2 ink red, both papers
// black: entries 14, 14, 59, 59, 45, 45, 0, 0.
TEST_F(MultiblockAndMgsFiles, EachPixelMixesItsBitsInBothBitmaps) {
  struct Case {
    const char* name;
    std::uint8_t code;
    int y, column;
    int bitmap1, bitmap2;
    std::vector<Poke> colors;
  };
  const Case cases[] = {
      {"pic.mg8", 8, 0, 0, 256, 6400, {{12544, 0x47}, {13312, 0x02}}},
      {"pic.mg1", 0, 100, 5, 3461, 9605, {{18885, 0x47}, {19269, 0x02}}},  // mixed, left side
      {"pic.mgs", 2, 100, 5, 3212, 9356, {{18705, 14}, {30993, 3}}},
      {"pic.mgs", 0, 0, 31, 38, 6182, {{12357, 14}, {24645, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<Poke> pokes = c.colors;
    pokes.push_back({c.bitmap1, 0xF0});
    pokes.push_back({c.bitmap2, 0x3C});
    const bool mgs = std::string(c.name).ends_with(".mgs");
    Open(FileWith(mgs ? MgsSize : MultiblockSize, c.code, pokes), c.name);
    const std::uint8_t expected[8] = {14, 14, 59, 59, 45, 45, 0, 0};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(Work(c.column * 8 + i, c.y), expected[i]) << c.name << " pixel " << i;
    EXPECT_EQ(screen.WorkBitmap.ColorAt(c.column * 8 + 2, c.y), (Rgb{230, 157, 157})) << c.name;
  }
}

// Header bytes 5 and 6: the two border colours, mixed; only their low three bits count.
TEST_F(MultiblockAndMgsFiles, BorderMixesBothHeaderColors) {
  struct Border {
    std::uint8_t first, second;
    Rgb shown;
  };
  const Border borders[] = {
      {1, 2, {115, 0, 115}}, {9, 0xFA, {115, 0, 115}}, {7, 7, {202, 202, 202}},
      {0, 0, Black},         {4, 0, {0, 115, 0}},
  };
  for (const char* name : {"pic.mg8", "pic.mgs"})
    for (const Border& b : borders) {
      const bool mgs = std::string(name).ends_with(".mgs");
      Open(FileWith(mgs ? MgsSize : MultiblockSize, mgs ? 0 : 8, {{5, b.first}, {6, b.second}}), name);
      EXPECT_EQ(screen.Border, b.shown) << name << " " << int(b.first) << " " << int(b.second);
    }
}

}  // namespace
}  // namespace kadris
