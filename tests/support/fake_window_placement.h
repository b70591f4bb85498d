#pragma once
// A main window reduced to its outer frame and the primary screen, for placing and centring.

#include "window_placement.h"

namespace kadris::testing {

class FakeWindowPlacement : public WindowPlacement {
 public:
  int left = 0, top = 0, width = 300, height = 301;
  int screenWidth = 1920, screenHeight = 1080;

  WindowFrame Frame() const override { return {left, top, width, height}; }
  void Place(const WindowFrame& frame) override {
    left = frame.Left;
    top = frame.Top;
    width = frame.Width;
    height = frame.Height;
  }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
};

}  // namespace kadris::testing
