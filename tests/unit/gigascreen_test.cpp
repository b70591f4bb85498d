#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "decoded_picture.h"
#include "gigascreen.h"

namespace kadris {
namespace {

// Two screens, each of one bitmap byte and one attribute everywhere.
Bytes TwoScreens(std::uint8_t pixels1, std::uint8_t attribute1, std::uint8_t pixels2,
                 std::uint8_t attribute2) {
  return Runs({{6144, pixels1}, {768, attribute1}, {6144, pixels2}, {768, attribute2}});
}

class GigascreenFiles : public DecodedPicture {};

TEST_F(GigascreenFiles, MixesTheColorsOfBothScreens) {
  struct Case {
    Bytes file;
    std::uint8_t entry;
    Rgb color;
  };
  const Case cases[] = {
      // blue ink of screen 1 over bright red paper of screen 2
      {TwoScreens(0xFF, 0x39, 0x00, 0x50), 61, {157, 0, 115}},
      {TwoScreens(0xFF, 0xB9, 0x00, 0xD0), 61, {157, 0, 115}},             // flash bits change nothing
      {TwoScreens(0x00, 0x39, 0x00, 0x39), 208, {202, 202, 202}},          // equal screens: solid white
      {TwoScreens(0xFF, 0x07, 0xFF, 0x42), 13 + 15 * 4, {230, 115, 115}},  // white over bright red
  };
  for (const char* name : {"pic.img", "pic.gsc"})
    for (const Case& c : cases) {
      EXPECT_TRUE(Open(c.file, name).Failure.Ok());
      EXPECT_EQ(Work(0, 0), c.entry) << name;
      EXPECT_EQ(Work(255, 191), c.entry);
      EXPECT_EQ(screen.WorkBitmap.ColorAt(100, 100), c.color);
      EXPECT_EQ(screen.DisplayMode, 0);
    }
}

TEST_F(GigascreenFiles, EachScreenTakesItsOwnBytes) {
  Bytes file = TwoScreens(0, 0, 0, 0);
  file[256 + 33] = 0x80;   // screen 1: row 1, line 1, column 1, leftmost pixel
  file[6144 + 33] = 0x02;  // its cell: red ink
  file[6912 + 2] = 0x01;   // screen 2: row 0, line 0, column 2, rightmost pixel
  file[13056 + 2] = 0x01;  // its cell: blue ink
  Open(file, "cells.img");
  EXPECT_EQ(Work(8, 9), 3);  // red over black
  EXPECT_EQ(Work(9, 9), 0);
  EXPECT_EQ(Work(23, 0), 15 * 1);  // black over blue
  EXPECT_EQ(Work(22, 0), 0);
}

TEST_F(GigascreenFiles, ReadsNoFurtherThanItsLayoutAndZeroesAShortFile) {
  Bytes longer = TwoScreens(0xFF, 0x39, 0x00, 0x50);
  longer.resize(20000, 0x7F);  // bytes past the layout change nothing
  Open(longer, "long.img");
  EXPECT_EQ(Work(0, 0), 61);
  EXPECT_EQ(screen.Border, Black);

  Bytes shorter = TwoScreens(0xFF, 0x39, 0xFF, 0x3A);
  shorter.resize(13056 + 32);  // screen 2 keeps its first attribute row only
  Open(shorter, "short.img");
  EXPECT_EQ(Work(0, 0), 1 + 15 * 3);
  EXPECT_EQ(Work(0, 8), 1);  // screen 2's missing attributes read 0: black
}

}  // namespace
}  // namespace kadris
