#pragma once
// The window's client area between menu bar and status bar: painted in the border colour,
// with the toolbar and the picture box placed on it by hand.

#include <QWidget>
#include <functional>

#include "screen.h"

namespace kadris {

class ClientArea : public QWidget {
 public:
  ClientArea(const Screen& screen, std::function<void()> onResize, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Screen& screen_;
  std::function<void()> onResize_;
};

}  // namespace kadris
