#pragma once
// A toolbar whose buttons, icon and caption each, all fit a narrow window.

#include <QToolBar>

namespace kadris {

// Takes the toolbar's margins and spacing in, then makes its captions' font smaller, step
// by step and no smaller than legible, until every button fits `width` beside the others.
void MakeCompact(QToolBar& toolbar, int width);

}  // namespace kadris
