#pragma once
// The window's frame held while the window fills the screen.

#include "configuration.h"

namespace kadris {

// The frame the window had when it went full screen. Saving and reloading the geometry
// work on it meanwhile, so that the full-screen frame is never stored, and leaving full
// screen puts the window back at it.
class HeldFrame : public WindowPlacement {
 public:
  HeldFrame(int left, int top, int width, int height, int screenWidth, int screenHeight)
      : left_(left),
        top_(top),
        width_(width),
        height_(height),
        screenWidth_(screenWidth),
        screenHeight_(screenHeight) {}

  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int left) override { left_ = left; }
  void SetTop(int top) override { top_ = top; }
  void SetWidth(int width) override { width_ = width; }
  void SetHeight(int height) override { height_ = height; }
  int ScreenWidth() const override { return screenWidth_; }
  int ScreenHeight() const override { return screenHeight_; }

 private:
  int left_;
  int top_;
  int width_;
  int height_;
  int screenWidth_;
  int screenHeight_;
};

}  // namespace kadris
