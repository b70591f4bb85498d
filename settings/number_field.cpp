/*
 * A line edit with spin arrows placed in a child widget over its right text margin. Arrow clicks
 * and the Up and Down keys both go through Step, which rewrites the text from the number standing
 * in it. Key events reach the optional callbacks after the field has handled them. A focus change
 * can restore the selection that the base handler drops.
 */
#include "number_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "dialog_choices.h"

namespace kadris {

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType direction) {
  auto* arrow = new QToolButton(parent);
  arrow->setArrowType(direction);
  // Clicking an arrow leaves the focus, and with it the selection, in the field.
  arrow->setFocusPolicy(Qt::NoFocus);
  // Holding an arrow repeats its clicked signal, so each repeat is one more step.
  arrow->setAutoRepeat(true);
  arrow->setCursor(Qt::ArrowCursor);
  return arrow;
}

}  // namespace

NumberField::NumberField(QWidget* parent, int minimum, int maximum, int arrowsWidth)
    : QLineEdit(parent),
      minimum_(minimum),
      maximum_(maximum),
      arrowsWidth_(arrowsWidth),
      arrows_(new QWidget(this)),
      up_(MakeArrow(arrows_, Qt::UpArrow)),
      down_(MakeArrow(arrows_, Qt::DownArrow)) {
  arrows_->setCursor(Qt::ArrowCursor);
  // The text area narrows by the arrows' width.
  setTextMargins(0, 0, arrowsWidth_, 0);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void NumberField::Step(int delta) {
  setText(QString::fromStdString(SteppedSpinText(text().toStdString(), delta, minimum_, maximum_)));
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Step(event->key() == Qt::Key_Up ? +1 : -1);
    event->accept();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  // Also runs for the Up and Down keys consumed above.
  if (onKeyPressed) onKeyPressed();
}

void NumberField::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (onKeyReleased) onKeyReleased();
}

void NumberField::focusOutEvent(QFocusEvent* event) {
  // Read before the base handler runs, since that handler can drop the selection.
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  // Only a non-empty selection is restored.
  if (keepsSelectionOnFocusOut && start >= 0 && length > 0) setSelection(start, length);
}

void NumberField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // The arrows fill the strip the right text margin keeps free, placed anew on every resize.
  arrows_->setGeometry(width() - arrowsWidth_, 0, arrowsWidth_, height());
  // With a height of 23 the up arrow gets 11 pixels and the down arrow 12, so the odd pixel goes
  // to the down arrow.
  const int upper = height() / 2;
  up_->setGeometry(0, 0, arrowsWidth_, upper);
  down_->setGeometry(0, upper, arrowsWidth_, height() - upper);
}

}  // namespace kadris
