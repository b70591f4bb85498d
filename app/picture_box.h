#pragma once
// The child area the picture is stretched over.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace kadris {

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }
  // What a press on the picture and a move past the drag distance starts.
  void SetDragStart(std::function<void()> start) { dragStart_ = std::move(start); }
  // What a notch of the mouse wheel over the picture asks for: +1 the next picture (turned
  // down, towards the user), -1 the previous.
  void SetWheelStep(std::function<void(int direction)> step) { wheelStep_ = std::move(step); }
  // What a double click on the picture starts.
  void SetDoubleClick(std::function<void()> run) { doubleClick_ = std::move(run); }

 protected:
  // The whole picture onto the whole box, each direction on its own, pixel for pixel
  // repeated (no smoothing): the aspect follows the window.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QImage picture_;
  std::function<void()> dragStart_;
  std::function<void(int)> wheelStep_;
  std::function<void()> doubleClick_;
  std::optional<QPoint> pressedAt_;  // a left press not yet dragged
  int wheelTurned_ = 0;              // eighths of a degree not yet stepped (fine wheels, touchpads)
};

}  // namespace kadris
