#pragma once
// A main window reduced to its outer frame and the primary screen, for the configuration's
// placing and centring.

#include "configuration.h"

namespace kadris::testing {

class FakeWindowPlacement : public WindowPlacement {
 public:
  int left = 0, top = 0, width = 300, height = 301;
  int screenWidth = 1920, screenHeight = 1080;

  int Left() const override { return left; }
  int Top() const override { return top; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  void SetLeft(int value) override { left = value; }
  void SetTop(int value) override { top = value; }
  void SetWidth(int value) override { width = value; }
  void SetHeight(int value) override { height = value; }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
};

}  // namespace kadris::testing
