// The window's numbers without a window: view scales, the full-screen fit, a usable frame,
// where the open dialog starts.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "dialog_start.h"
#include "layout.h"
#include "picture_fit.h"
#include "usable_frame.h"

namespace kadris {
namespace {

// The bitmap is three quarters as high as it is wide. Each expected value reads as the multiple,
// the left and top, then the width and height. For 1920x1200 at 256, 1920/256 rounds down to 7 and
// 1200/192 to 6. The smaller, 6, gives 1536x1152 at ((1920-1536)/2, (1200-1152)/2) = (192, 24). An
// odd margin rounds down: 1023 leaves 255, so 127. Below one whole multiple the offsets go
// negative.
TEST(FitOnScreen, LargestWholeMultipleCentred) {
  const struct {
    PixelSize screen;
    int bitmapWidth;
    FittedPicture fitted;
  } cases[] = {
      {{1920, 1200}, 256, {6, 192, 24, 1536, 1152}},
      {{1920, 1080}, 256, {5, 320, 60, 1280, 960}},
      {{1920, 1200}, 512, {3, 192, 24, 1536, 1152}},  // 512x384 three times
      {{1024, 768}, 256, {4, 0, 0, 1024, 768}},
      {{1024, 768}, 512, {2, 0, 0, 1024, 768}},
      {{1023, 768}, 256, {3, 127, 96, 768, 576}},
      {{800, 600}, 512, {1, 144, 108, 512, 384}},
      {{3840, 2160}, 256, {11, 512, 24, 2816, 2112}},
      {{1080, 1920}, 256, {4, 28, 576, 1024, 768}},  // a screen turned upright
      {{200, 150}, 256, {1, -28, -21, 256, 192}},    // smaller than the picture: still once
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitOnScreen(c.screen, c.bitmapWidth), c.fitted)
        << c.screen.Width << "x" << c.screen.Height << " " << c.bitmapWidth;
}

// Multiples 1 and 2 are checked against the named client sizes. Multiples 3 to 5 are checked only
// by the box inside the returned client: for 3 the box must be exactly 768x576.
TEST(ClientSizeForPicture, GivesTheBoxOfEachWholeMultiple) {
  EXPECT_EQ(ClientSizeForPicture({256, 192}), ScaleOneClientSize);
  EXPECT_EQ(ClientSizeForPicture({512, 384}), ScaleTwoClientSize);
  for (const int multiple : {3, 4, 5}) {
    const QSize client = ClientSizeForPicture({256 * multiple, 192 * multiple});
    const Bounds box = PictureBoxBounds(client.width(), client.height());
    EXPECT_EQ(QSize(box.Width, box.Height), QSize(256 * multiple, 192 * multiple)) << multiple;
    // The smallest such client: one pixel less in either direction gives a smaller box.
    EXPECT_LT(PictureBoxBounds(client.width() - 1, client.height()).Width, box.Width);
    EXPECT_LT(PictureBoxBounds(client.width(), client.height() - 1).Height, box.Height);
  }
}

TEST(LargestFittingMultiple, TakesTheLargestThatFitsAndOneAtLeast) {
  // The outer frame of multiple m is 300m+10 by 200m+50, so 4 needs exactly 1210x850 and 2 needs
  // 610x450. One pixel short in either direction drops a step. 5000x5000 still gives only the
  // wanted 3, and 100x100, where even 1 does not fit, gives 1.
  const auto outer = [](int multiple) { return PixelSize{300 * multiple + 10, 200 * multiple + 50}; };
  const struct {
    int wanted;
    PixelSize available;
    int multiple;
  } cases[] = {
      {4, {1210, 850}, 4}, {4, {1209, 850}, 3}, {4, {1210, 849}, 3}, {3, {5000, 5000}, 3},
      {4, {610, 450}, 2},  {4, {609, 450}, 1},  {3, {100, 100}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LargestFittingMultiple(c.wanted, c.available, outer), c.multiple)
        << c.wanted << " in " << c.available.Width << "x" << c.available.Height;
}

// Only the first non-empty argument counts. The recent file goes to File, and a folder goes to
// Directory as given, trailing slash included.
TEST(DialogStart, RecentFileThenLastFolderThenTheShownPicturesFolder) {
  EXPECT_EQ(ChooseDialogStart("/a/R.SCR", "/b", "/c/").File, "/a/R.SCR");
  EXPECT_EQ(ChooseDialogStart("", "/b", "/c/").Directory, "/b");
  EXPECT_EQ(ChooseDialogStart("", "", "/c/").Directory, "/c/");
  const DialogStart none = ChooseDialogStart("", "", "");
  EXPECT_EQ(none.File + none.Directory, "");
}

// The rule on its own: kept when usable, shrunk to the screen that holds it, pulled onto it
// when out of reach, never overflowing.
TEST(UsableFrame, KeepsAWindowOnAScreenAtAUsableSize) {
  const std::vector<Bounds> one = {{0, 0, 1024, 768}};
  const std::vector<Bounds> two = {{0, 0, 1024, 768}, {1024, 0, 800, 600}};
  // This is a quarter of the largest int64, so the sum of two fields still fits: y plus height in
  // the huge case is half the maximum.
  constexpr std::int64_t Big = std::numeric_limits<std::int64_t>::max() / 4;
  // Against one 1024x768 screen, a frame too far right moves left to 1024-400 = 624. One far off
  // lands at (624, 268), flush with the bottom-right corner. One larger than its screen takes that
  // screen's size.
  const struct {
    const char* name;
    WantedFrame wanted;
    const std::vector<Bounds>& areas;
    Bounds expected;
  } cases[] = {
      {"usable", {100, 120, 400, 500}, one, {100, 120, 400, 500}},
      {"partly off, title reachable", {900, 100, 400, 300}, one, {900, 100, 400, 300}},
      {"too little on the screen", {980, 100, 400, 300}, one, {624, 100, 400, 300}},
      {"off the screen", {5000, 5000, 400, 500}, one, {624, 268, 400, 500}},
      {"above the top", {100, -50, 400, 300}, one, {100, 0, 400, 300}},
      {"too large", {100, 120, 40000, 40000}, one, {0, 0, 1024, 768}},
      {"too small", {100, 120, 0, -5}, one, {100, 120, MinimumFrameWidth, MinimumFrameHeight}},
      {"huge numbers", {-Big, Big, Big, Big}, one, {0, 0, 1024, 768}},
      {"on the second screen", {1100, 100, 400, 300}, two, {1100, 100, 400, 300}},
      {"too wide for the second", {1500, 100, 1000, 300}, two, {1024, 100, 800, 300}},
      {"nowhere: the primary", {-5000, 100, 400, 300}, two, {0, 100, 400, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UsableFrame(c.wanted, c.areas), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace kadris
