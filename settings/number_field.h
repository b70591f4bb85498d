#pragma once
// A one-line number field with spin arrows attached inside its right edge: the arrows and
// the up and down keys step the number standing in the field within a range. The field keeps
// its selection shown when the focus leaves it, so the user still sees what a later key
// would replace.

#include <QLineEdit>

#include <functional>

class QKeyEvent;
class QToolButton;

namespace kadris {

class NumberField : public QLineEdit {
 public:
  NumberField(QWidget* parent, int minimum, int maximum, int arrowsWidth);

  // One step of the spin arrows: +1 up, -1 down.
  void Step(int delta);

  // The arrows, for placing checks; they are children of the field.
  QWidget* Arrows() const { return arrows_; }

  // Whether a selection stays shown after the focus has left the field.
  bool keepsSelectionOnFocusOut = false;

  // Called on every key pressed and released in the field, after the field has handled it.
  std::function<void()> onKeyPressed;
  std::function<void()> onKeyReleased;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int minimum_;
  int maximum_;
  int arrowsWidth_;
  QWidget* arrows_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace kadris
