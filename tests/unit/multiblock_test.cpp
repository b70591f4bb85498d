/*
 * Checks how the multi-block decoder reads header byte 4 and how it copes with odd files.
 * MultiblockLayoutOfCode turns the code into a layout or none, and MultiblockCapacity gives each
 * layout's full file size. The file tests build byte files, open them through the DecodedPicture
 * fixture, and read back work-bitmap entries, the border and the outcome.
 */
#include <gtest/gtest.h>

#include "decoded_picture.h"
#include "multiblock.h"

namespace kadris {
namespace {

// A file of `size` bytes (all zero: black paper everywhere) with layout code `code`.
Bytes MultiblockFile(std::uint8_t code, std::size_t size) {
  // Writing byte 4 needs a size of at least 5, so the tiny files below are built with Bytes
  // directly instead.
  Bytes file(size, 0);
  file[4] = code;
  return file;
}

// Codes pair up by their low bit: 0/1, 2/3 and 8/9 give the same layout, and 5 gives Height4.
// Codes 6, 7, 10 and 255 give no layout at all.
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
  // Mixed is the largest layout, 19456 bytes, which is why the other test files use that size for
  // every multi-block code.
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Mixed), 19456);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height2), 18688);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height4), 15616);
  EXPECT_EQ(MultiblockCapacity(MultiblockLayout::Height8), 14080);
}

// Where each layout keeps its blocks: multiblock_and_mgs_test.cpp.
class MultiblockFiles : public DecodedPicture {};

TEST_F(MultiblockFiles, CodesWithoutLayoutShortAndUnreadableFiles) {
  Bytes noLayout = MultiblockFile(6, 19456);
  // From byte 5 on, every byte is 0x3F: the border bytes and every attribute would show colour if
  // a layout were used. The black work bitmap and black border show the file is ignored, while the
  // open still succeeds under the Multiblock decoder.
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

  // Files of 0 and 4 bytes end before the code byte, so they fail and leave display mode and work
  // bitmap at 0. A 5-byte file holding only the header still opens.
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
