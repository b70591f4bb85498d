#pragma once
// The main window's outer frame and the primary screen, as the configuration sees them.
// The frame is the window manager's real one, learnt before the window is first shown, so
// a window placed while hidden comes up exactly where and as large as it was asked to.
// Whatever is asked, the window is kept usable (see UsableFrame).

#include <QMargins>
#include <QRect>
#include <QWidget>

#include "configuration.h"
#include "usable_frame.h"

namespace kadris {

class FramePlacement : public WindowPlacement {
 public:
  explicit FramePlacement(QWidget& window) : window_(window) {}

  // Asks the window manager for the frame it will draw; run once the window's type and
  // size hints are set, before it is first shown.
  void LearnFrame();

  int Left() const override { return Outer().x(); }
  int Top() const override { return Outer().y(); }
  int Width() const override { return Outer().width(); }
  int Height() const override { return Outer().height(); }
  void SetLeft(int left) override { Want(&WantedFrame::Left, left); }
  void SetTop(int top) override { Want(&WantedFrame::Top, top); }
  void SetWidth(int width) override { Want(&WantedFrame::Width, width); }
  void SetHeight(int height) override { Want(&WantedFrame::Height, height); }
  int ScreenWidth() const override;
  int ScreenHeight() const override;

  // The outer frame in screen pixels, and the frame's margins around the window's inside.
  QRect Outer() const;
  QMargins Frame() const;

  // Puts the window's frame at `outer` at once (kept usable), for a frame of `frame`: for
  // a window coming back from full screen, whose frame the window system does not report
  // again until it has been drawn.
  void PlaceOuter(const QRect& outer, const QMargins& frame);

 private:
  void Want(std::int64_t WantedFrame::*edge, int value);

  QWidget& window_;
  QMargins expected_;
  // The four setters of one placing each change one edge: the frame asked for so far is
  // kept whole, so that the result does not depend on their order; `placed_` tells whether
  // the window is still where that placing left it.
  WantedFrame wanted_;
  QRect placed_;
};

}  // namespace kadris
