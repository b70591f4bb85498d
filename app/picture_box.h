#pragma once
// The child area the picture is stretched over.

#include <QImage>
#include <QWidget>

namespace kadris {

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

 protected:
  // The whole picture onto the whole box, each direction on its own, pixel for pixel
  // repeated (no smoothing): the aspect follows the window.
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace kadris
