// Opens the settings dialog over an empty main window in a real X server and reports where
// everything landed, for the screenshot checks of settings_dialog_e2e.sh:
//   screen X Y W H            the monitor the dialog was centred on
//   dialog X Y W H WINID      the dialog's client area in screen pixels
//   frame L T R B             the window manager's frame around it
//   control I X Y W H HINTW HINTH CAPTION    each control, in creation order
//   ready                     the dialog is on the screen
// It closes the dialog once the file named by its argument exists and then prints
//   closed MAIN_ENABLED
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "configuration.h"
#include "settings_dialog.h"

namespace {

void Report(QWidget* dialog) {
  const QRect screen = dialog->screen()->geometry();
  std::printf("screen %d %d %d %d\n", screen.x(), screen.y(), screen.width(), screen.height());
  const QPoint origin = dialog->mapToGlobal(QPoint(0, 0));
  std::printf("dialog %d %d %d %d %llu\n", origin.x(), origin.y(), dialog->width(), dialog->height(),
              static_cast<unsigned long long>(dialog->winId()));
  const QRect outer = dialog->frameGeometry();
  const QRect inner = dialog->geometry();
  std::printf("frame %d %d %d %d\n", inner.left() - outer.left(), inner.top() - outer.top(),
              outer.right() - inner.right(), outer.bottom() - inner.bottom());
  int index = 0;
  for (QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* button = qobject_cast<QAbstractButton*>(control);
    const QRect r = control->geometry();
    std::printf("control %d %d %d %d %d %d %d %s\n", index++, r.x(), r.y(), r.width(), r.height(),
                control->sizeHint().width(), control->sizeHint().height(),
                button != nullptr ? button->text().toUtf8().constData() : "");
  }
  std::printf("ready\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: settings_dialog_probe DONE_FILE\n");
    return 2;
  }
  const QString doneFile = QString::fromLocal8Bit(argv[1]);

  kadris::Settings settings;
  settings.SlideShow = 1;
  settings.SlideInterval = 3;
  settings.AutoRefresh = 1;
  settings.RefreshInterval = 30;
  QWidget mainWindow;
  mainWindow.resize(320, 240);
  mainWindow.show();

  QTimer poll;
  bool reported = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    if (!reported) {
      reported = true;
      Report(dialog);
    } else if (QFile::exists(doneFile)) {
      dialog->close();
    }
  });
  poll.start(200);
  kadris::OpenSettingsDialog(&mainWindow, settings, {});
  std::printf("closed %d\n", mainWindow.isEnabled() ? 1 : 0);
  return 0;
}
