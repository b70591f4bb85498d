#include <gtest/gtest.h>

#include "decoded_picture.h"

namespace kadris {
namespace {

class AttributeFiles : public DecodedPicture {};

TEST_F(AttributeFiles, EachCellIsACheckerboardOfItsPaperAndInk) {
  struct Case {
    std::uint8_t attribute;
    std::uint8_t paper, ink;  // entries at x + y even, odd
  };
  for (const Case& c : {Case{0x38, 208, 0}, Case{0x47, 0, 224}, Case{0xC7, 0, 224}, Case{0x09, 16, 16}}) {
    Bytes file(768, 0);
    file[33] = c.attribute;  // row 1, column 1
    EXPECT_TRUE(Open(file, "cells.atr").Failure.Ok());
    EXPECT_EQ(Work(8, 8), c.paper) << int(c.attribute);
    EXPECT_EQ(Work(9, 8), c.ink);
    EXPECT_EQ(Work(8, 9), c.ink);
    EXPECT_EQ(Work(15, 15), c.paper);
    EXPECT_EQ(Work(7, 8), 0);  // column 0: attribute 0
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(screen.Border, Black);
  }
}

TEST_F(AttributeFiles, ShortFilesLeaveBlackAndLongFilesAreCut) {
  Bytes file(6912, 0x38);  // a whole screen: only its first 768 bytes count
  file[767] = 0x09;
  file[768] = 0x3F;
  Open(file, "screen.atr");
  EXPECT_EQ(Work(248, 184), 16);  // last cell, blue on blue
  EXPECT_EQ(Work(0, 0), 208);

  Open(Bytes(40, 0x38), "short.atr");  // cells past byte 40 read 0: black on black
  EXPECT_EQ(Work(8 * 7, 8), 208);
  EXPECT_EQ(Work(8 * 8, 8), 0);
  EXPECT_EQ(Work(255, 191), 0);
}

}  // namespace
}  // namespace kadris
