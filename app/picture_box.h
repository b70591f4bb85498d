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

 protected:
  // The whole picture onto the whole box, each direction on its own, pixel for pixel
  // repeated (no smoothing): the aspect follows the window.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  std::function<void()> dragStart_;
  std::optional<QPoint> pressedAt_;  // a left press not yet dragged
};

}  // namespace kadris
