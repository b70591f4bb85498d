/*
 * Paints each exposed rect in the screen's border colour, read anew at every paint, and hands
 * every resize to the callback.
 */
#include "client_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace kadris {

ClientArea::ClientArea(const Screen& screen, std::function<void()> onResize, QWidget* parent)
    : QWidget(parent), screen_(screen), onResize_(std::move(onResize)) {
  // The fill covers the whole rect, so no erase is needed.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Rgb border = screen_.Border;
  painter.fillRect(event->rect(), QColor(border.Red, border.Green, border.Blue));
}

void ClientArea::resizeEvent(QResizeEvent*) { onResize_(); }

}  // namespace kadris
