#include "picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdlib>

namespace kadris {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  pressedAt_.reset();
  if (dragStart_) dragStart_();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedAt_.reset();
  if (doubleClick_) doubleClick_();
}

void PictureBox::wheelEvent(QWheelEvent* event) {
  // A notch is 120 eighths of a degree; a fine wheel or a touchpad sends parts of one,
  // which add up to a step.
  constexpr int Notch = 120;
  wheelTurned_ += event->angleDelta().y();
  const int notches = wheelTurned_ / Notch;
  wheelTurned_ -= notches * Notch;
  // Turned down (towards the user) the delta is negative: the next picture.
  const int direction = notches < 0 ? +1 : -1;
  for (int notch = 0; notch < std::abs(notches); ++notch)
    if (wheelStep_) wheelStep_(direction);
  event->accept();
}

}  // namespace kadris
