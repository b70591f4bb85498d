#pragma once
// The main window's outer frame and the primary screen, as the configuration sees them.

#include <QWidget>

#include "configuration.h"

namespace kadris {

class FramePlacement : public WindowPlacement {
 public:
  explicit FramePlacement(QWidget& window) : window_(window) {}

  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;

 private:
  QWidget& window_;
};

}  // namespace kadris
