#pragma once
// The window's frame held while the window fills the screen.

#include "window_placement.h"

namespace kadris {

// The frame the window had when it went full screen. Saving and reloading the geometry
// work on it meanwhile, so that the full-screen frame is never stored, and leaving full
// screen puts the window back at it.
class HeldFrame : public WindowPlacement {
 public:
  HeldFrame(const WindowFrame& frame, int screenWidth, int screenHeight)
      : frame_(frame), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  WindowFrame Frame() const override { return frame_; }
  void Place(const WindowFrame& frame) override { frame_ = frame; }
  int ScreenWidth() const override { return screenWidth_; }
  int ScreenHeight() const override { return screenHeight_; }

 private:
  WindowFrame frame_;
  int screenWidth_;
  int screenHeight_;
};

}  // namespace kadris
