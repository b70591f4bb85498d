#include "compact_toolbar.h"

#include <QAction>
#include <QLayout>
#include <QStyle>
#include <algorithm>

namespace kadris {
namespace {

constexpr qreal SmallestCaption = 6.5;  // points
constexpr qreal CaptionStep = 0.5;

// The width the toolbar's buttons take side by side, its margins included.
int ButtonsWidth(const QToolBar& toolbar) {
  const QMargins margins = toolbar.contentsMargins() + toolbar.layout()->contentsMargins();
  int width = margins.left() + margins.right();
  int buttons = 0;
  for (QAction* action : toolbar.actions()) {
    if (const QWidget* button = toolbar.widgetForAction(action)) {
      width += button->sizeHint().width();
      ++buttons;
    }
  }
  // The handle and the frame the style draws around the layout.
  width += 2 * toolbar.style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, &toolbar);
  return width + std::max(0, buttons - 1) * toolbar.layout()->spacing();
}

}  // namespace

void MakeCompact(QToolBar& toolbar, int width) {
  toolbar.setContentsMargins(0, 0, 0, 0);
  toolbar.layout()->setContentsMargins(0, 0, 0, 0);
  toolbar.layout()->setSpacing(0);
  QFont font = toolbar.font();
  while (ButtonsWidth(toolbar) > width && font.pointSizeF() - CaptionStep >= SmallestCaption) {
    font.setPointSizeF(font.pointSizeF() - CaptionStep);
    toolbar.setFont(font);
  }
}

}  // namespace kadris
