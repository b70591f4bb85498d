#include "frame_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "frame_extents.h"

namespace kadris {
namespace {

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

std::vector<Bounds> AvailableAreas() {
  std::vector<Bounds> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    const Bounds bounds{area.x(), area.y(), area.width(), area.height()};
    if (screen == primary)
      areas.insert(areas.begin(), bounds);
    else
      areas.push_back(bounds);
  }
  return areas;
}

}  // namespace

void FramePlacement::LearnFrame() { expected_ = AskFrameExtents(window_).margins; }

QMargins FramePlacement::Margins() const {
  // Once shown, the frame is what the window manager reported for it; until it has
  // reported, the frame it announced.
  if (window_.isVisible()) {
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    const QMargins real(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    if (!real.isNull()) return real;
  }
  return expected_;
}

QRect FramePlacement::Outer() const { return window_.geometry().marginsAdded(Margins()); }

WindowFrame FramePlacement::Frame() const {
  const QRect outer = Outer();
  return {outer.x(), outer.y(), outer.width(), outer.height()};
}

void FramePlacement::Place(const WindowFrame& frame) { PlaceOuter(frame, Margins()); }

void FramePlacement::PlaceOuter(const WindowFrame& outer, const QMargins& frame) {
  // In 64 bits until it is usable: a stored frame may hold any numbers.
  const Bounds usable = UsableFrame({outer.Left, outer.Top, outer.Width, outer.Height}, AvailableAreas());
  // The inside is placed, not the frame: a window manager keeps the inside where it is put
  // and draws the frame around it, so the frame lands where it was asked to be.
  window_.setGeometry(QRect(usable.Left, usable.Top, usable.Width, usable.Height).marginsRemoved(frame));
}

int FramePlacement::ScreenWidth() const { return PrimaryScreenSize().width(); }
int FramePlacement::ScreenHeight() const { return PrimaryScreenSize().height(); }

}  // namespace kadris
