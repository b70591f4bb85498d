#pragma once
// Waiting on the event loop in tests that GoogleTest runs. QTest's QTRY macros report a
// failure to QTest alone and return quietly: here a wait gives a result to assert on.

#include <QString>
#include <QTest>

#include "main_window.h"

namespace kadris::testing {

// Whether `condition` holds within five seconds of handling events.
template <typename Condition>
bool Eventually(Condition condition) {
  return QTest::qWaitFor(condition, 5000);
}

// Whether the window's title becomes `title` within five seconds.
inline bool TitleBecomes(const MainWindow& w, const QString& title) {
  return Eventually([&] { return w.windowTitle() == title; });
}

// A refresh tick, waited for: its listing runs off the window's thread.
inline bool RefreshAndWait(MainWindow& w) {
  w.RefreshStep();
  return Eventually([&w] { return !w.RefreshRunning(); });
}

}  // namespace kadris::testing
