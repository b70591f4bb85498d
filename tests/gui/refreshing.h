#pragma once
// A refresh tick, waited for: its listing runs off the window's thread.

#include <QTest>

#include "main_window.h"

namespace kadris::testing {

inline bool RefreshAndWait(MainWindow& w) {
  w.RefreshStep();
  return QTest::qWaitFor([&w] { return !w.RefreshRunning(); }, 10000);
}

}  // namespace kadris::testing
