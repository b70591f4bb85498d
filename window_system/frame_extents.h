#pragma once
// The frame a window manager draws around a top-level window, known before the window is
// first shown, so that it can be placed and sized by its outer edges from the start.

#include <QMargins>
#include <QWidget>

namespace kadris {

// Asks the window manager which frame it will give `window` (creating the native window,
// whose type and size hints the answer depends on) and waits briefly for the answer. No
// frame when no window manager runs or the platform has none (offscreen, Wayland); nothing
// known when a running window manager does not answer.
struct ExpectedFrame {
  QMargins margins;
  bool known = false;
};
ExpectedFrame AskFrameExtents(QWidget& window);

}  // namespace kadris
