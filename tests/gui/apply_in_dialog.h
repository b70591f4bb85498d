#pragma once
// Changing settings as a user does: through the viewer's settings dialog, ticking boxes by
// their captions and pressing "Применить".

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>

#include "main_window.h"

namespace kadris::testing {

// Opens the settings dialog of `window`, ticks the boxes of these captions, applies and
// closes it. Whether the dialog showed up and had every box.
inline bool ApplyInDialog(MainWindow& window, std::initializer_list<const char*> ticked) {
  bool done = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    int found = 0;
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
      for (const char* caption : ticked)
        if (box->text() == QString::fromUtf8(caption)) {
          box->setChecked(true);
          ++found;
        }
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Применить")) {
        button->click();
        done = found == static_cast<int>(ticked.size());
      }
    dialog->close();
  });
  window.OpenSettings();
  return done;
}

}  // namespace kadris::testing
