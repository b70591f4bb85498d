#include <gtest/gtest.h>

#include "decoded_picture.h"
#include "multiblock.h"

namespace kadris {
namespace {

// A file of `size` bytes (all zero: black paper everywhere) with layout code `code`.
Bytes MultiblockFile(std::uint8_t code, std::size_t size) {
  Bytes file(size, 0);
  file[4] = code;
  return file;
}

TEST(MultiblockLayoutCodes, LowBitIgnoredAndGapsShowNothing) {
  struct Case {
    std::uint8_t code;
    std::optional<MultiblockLayout> layout;
  };
  for (const Case& c : {Case{0, MultiblockLayout::Mixed}, Case{1, MultiblockLayout::Mixed},
                        Case{2, MultiblockLayout::Height2}, Case{3, MultiblockLayout::Height2},
                        Case{5, MultiblockLayout::Height4}, Case{6, std::nullopt}, Case{7, std::nullopt},
                        Case{8, MultiblockLayout::Height8}, Case{9, MultiblockLayout::Height8},
                        Case{10, std::nullopt}, Case{255, std::nullopt}})
    EXPECT_EQ(MultiblockLayoutOfCode(c.code), c.layout) << int(c.code);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Mixed), 19456);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height2), 18688);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height4), 15616);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height8), 14080);
}

class MultiblockFiles : public DecodedPicture {};

// The attribute bytes of each screen for one block, with the pixel lines they colour.
struct BlockCase {
  std::uint8_t code;
  int charRow, column;
  int layer1, layer2;    // file offsets of the block's attributes
  int firstLine, lines;  // lines of the character row that the block covers
};

TEST_F(MultiblockFiles, EachLayoutFindsABlocksAttributesWhereItsLayoutPutsThem) {
  const BlockCase cases[] = {
      {2, 1, 3, 12739, 15811, 4, 2},                                    // line 5 of row 1
      {3, 1, 3, 12739, 15811, 4, 2},   {0, 2, 10, 12850, 15922, 3, 1},  // centre: line 3 of row 2
      {1, 2, 27, 18731, 19115, 0, 8},                                   // right side: the whole cell
      {0, 2, 2, 18722, 19106, 0, 8},                                    // left side
      {4, 3, 7, 12775, 14311, 4, 4},                                    // line 6 of row 3
      {8, 23, 31, 13311, 14079, 0, 8},  // the last cell: the last bytes of a 14080-byte file
  };
  for (const BlockCase& c : cases) {
    Bytes file = MultiblockFile(c.code, 19456);
    file[c.layer1] = 0x10;  // paper red, ColorIndex 3
    file[c.layer2] = 0x08;  // paper blue, ColorIndex 1
    EXPECT_TRUE(Open(file, "block.mg2").Failure.Ok());
    const int x = c.column * 8 + 5;
    for (int line = 0; line < 8; ++line) {
      const bool inBlock = line >= c.firstLine && line < c.firstLine + c.lines;
      EXPECT_EQ(Work(x, c.charRow * 8 + line), inBlock ? 3 + 15 * 1 : 0)
          << "code " << int(c.code) << " column " << c.column << " line " << line;
    }
    EXPECT_EQ(Work(x - 8, c.charRow * 8 + c.firstLine), 0);  // the block to the left
    EXPECT_EQ(screen.DisplayMode, 0);
  }
}

TEST_F(MultiblockFiles, MixesBothBitmapsAndTheTwoBorderColors) {
  struct Case {
    std::uint8_t border1, border2;
    Rgb border;
  };
  for (const Case& c : {Case{1, 2, {115, 0, 115}}, Case{7, 7, {202, 202, 202}}, Case{0, 0, {0, 0, 0}},
                        Case{9, 0xFA, {115, 0, 115}}}) {  // colour numbers keep their low bits
    Bytes file = MultiblockFile(8, 14080);
    file[5] = c.border1;
    file[6] = c.border2;
    file[256] = 0xF0;    // screen 1, top-left byte
    file[6400] = 0x3C;   // screen 2, top-left byte
    file[12544] = 0x47;  // bright white ink, black paper
    file[13312] = 0x02;  // red ink, black paper
    Open(file, "mix.mg8");
    EXPECT_EQ(screen.Border, c.border);
    const std::uint8_t expected[8] = {14, 14, 59, 59, 45, 45, 0, 0};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Work(x, 0), expected[x]) << x;
    EXPECT_EQ(screen.WorkBitmap.ColorAt(2, 0), (Rgb{230, 157, 157}));
  }
}

TEST_F(MultiblockFiles, CodesWithoutLayoutShortAndUnreadableFiles) {
  Bytes noLayout = MultiblockFile(6, 19456);
  std::fill(noLayout.begin() + 5, noLayout.end(), std::uint8_t{0x3F});
  for (std::uint8_t code : {6, 7, 10, 255}) {
    noLayout[4] = code;
    const OpenOutcome outcome = Open(noLayout, "none.mg4");
    EXPECT_TRUE(outcome.Failure.Ok());
    EXPECT_EQ(outcome.Decoder, DecoderId::Multiblock);
    EXPECT_EQ(Work(100, 100), 0) << int(code);
    EXPECT_EQ(screen.Border, Black);
  }

  Bytes shortFile = MultiblockFile(8, 12544 + 32);  // screen 2's attributes missing: black
  std::fill(shortFile.begin() + 256, shortFile.begin() + 6400, std::uint8_t{0xFF});
  std::fill(shortFile.begin() + 12544, shortFile.end(), std::uint8_t{0x01});
  shortFile[5] = 4;
  Open(shortFile, "short.mg8");
  EXPECT_EQ(Work(0, 0), 1);
  EXPECT_EQ(Work(0, 8), 0);
  EXPECT_EQ(screen.Border, (Rgb{0, 115, 0}));

  for (std::size_t size : {0u, 4u}) {
    const OpenOutcome outcome = Open(Bytes(size, 8), "tiny.mg1");
    EXPECT_FALSE(outcome.Failure.Ok()) << size;
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(Work(0, 0), 0);
  }
  EXPECT_TRUE(Open(MultiblockFile(8, 5), "header-only.mg1").Failure.Ok());
}

}  // namespace
}  // namespace kadris
