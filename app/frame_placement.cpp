#include "frame_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace kadris {
namespace {

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

}  // namespace

int FramePlacement::Left() const { return window_.frameGeometry().x(); }
int FramePlacement::Top() const { return window_.frameGeometry().y(); }
int FramePlacement::Width() const { return window_.frameGeometry().width(); }
int FramePlacement::Height() const { return window_.frameGeometry().height(); }

// A top-level widget's position is that of its frame; its size is that of its inside.
void FramePlacement::SetLeft(int left) { window_.move(left, Top()); }
void FramePlacement::SetTop(int top) { window_.move(Left(), top); }

void FramePlacement::SetWidth(int width) {
  const int frame = window_.frameGeometry().width() - window_.width();
  window_.resize(width - frame, window_.height());
}

void FramePlacement::SetHeight(int height) {
  const int frame = window_.frameGeometry().height() - window_.height();
  window_.resize(window_.width(), height - frame);
}

int FramePlacement::ScreenWidth() const { return PrimaryScreenSize().width(); }
int FramePlacement::ScreenHeight() const { return PrimaryScreenSize().height(); }

}  // namespace kadris
