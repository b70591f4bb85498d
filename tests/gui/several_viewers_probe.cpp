// One of several viewers started over one settings file, for several_viewers.sh. Its number
// (0 to 3) says which edge of the window it moves and which box of the settings dialog it
// ticks and applies; it then prints the geometry the file will hold if it closes last, and
// waits to be ended by a signal, as a desktop session ends it:
//   geometry X Y HEIGHT-LESS-29 WIDTH
//   ready
// Usage: several_viewers_probe CONFIGURATION_FILE NUMBER

#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "apply_in_dialog.h"
#include "configuration.h"
#include "main_window.h"
#include "termination_signals.h"

namespace {

struct Viewer {
  int dx, dy, dw, dh;  // each moves one edge: the others stay as the file had them
  const char* box;
};

constexpr std::array<Viewer, 4> kViewers = {{
    {50, 0, 0, 0, "Показ слайдов  -  Интервал в секундах (максимум 4)"},
    {0, 40, 0, 0, "Автообновление пути файлов  -  Интервал в секундах (максимум 30)"},
    {0, 0, 50, 0, "Случайный выбор слайдов"},
    {0, 0, 0, 20, "В случайном порядке"},
}};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int number = argc == 3 ? std::atoi(argv[2]) : -1;
  if (number < 0 || number >= static_cast<int>(kViewers.size())) {
    std::fputs("usage: several_viewers_probe CONFIGURATION_FILE NUMBER\n", stderr);
    return 2;
  }
  const Viewer& viewer = kViewers[static_cast<std::size_t>(number)];
  kadris::MainWindowOptions options;
  options.configurationFile = argv[1];
  options.chooseFile = [](const std::string&, const std::string&) { return std::nullopt; };
  const std::unique_ptr<kadris::MainWindow> window = kadris::BuildMainWindow(options);
  kadris::CloseOnTerminationSignals(window.get());
  window->move(window->pos() + QPoint(viewer.dx, viewer.dy));
  window->resize(window->size() + QSize(viewer.dw, viewer.dh));
  window->show();
  if (!kadris::testing::ApplyInDialog(*window, {viewer.box})) return 3;
  const kadris::FramePlacement& p = window->Placement();
  std::printf("geometry %d %d %d %d\nready\n", p.Left(), p.Top(), p.Height() - kadris::HeightAllowance,
              p.Width());
  std::fflush(stdout);
  return QApplication::exec();
}
