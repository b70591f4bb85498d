#pragma once
// The main window's outer frame and the primary screen, as the configuration sees them.
// The frame is the window manager's real one, learnt before the window is first shown, so
// a window placed while hidden comes up exactly where and as large as it was asked to.
// Whatever is asked, the window is kept usable (see UsableFrame).

#include <QMargins>
#include <QRect>
#include <QWidget>

#include "usable_frame.h"
#include "window_placement.h"

namespace kadris {

class FramePlacement : public WindowPlacement {
 public:
  explicit FramePlacement(QWidget& window) : window_(window) {}

  // Asks the window manager for the frame it will draw; run once the window's type and
  // size hints are set, before it is first shown.
  void LearnFrame();

  WindowFrame Frame() const override;
  // Kept usable (see UsableFrame): the frame placed may differ from the one asked for.
  void Place(const WindowFrame& frame) override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

  // The outer frame in screen pixels, and the frame's margins around the window's inside.
  QRect Outer() const;
  QMargins Margins() const;
  int Left() const { return Outer().x(); }
  int Top() const { return Outer().y(); }
  int Width() const { return Outer().width(); }
  int Height() const { return Outer().height(); }

  // Puts the window's frame at `outer` at once (kept usable), for a frame of `frame`: for
  // a window coming back from full screen, whose frame the window system does not report
  // again until it has been drawn.
  void PlaceOuter(const WindowFrame& outer, const QMargins& frame);

 private:
  QWidget& window_;
  QMargins expected_;
};

}  // namespace kadris
