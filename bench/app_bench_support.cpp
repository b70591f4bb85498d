/*
 * Support for the benchmarks. It builds cached directories of empty files with image-like names,
 * takes medians and times shell commands. It also reruns this program as a child that builds
 * either an empty QMainWindow or the viewer, then prints its resident memory at the first paint.
 * The parent times the child from popen to that first printed line, so the figure spans start-up
 * to first paint.
 */
#include "app_bench_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "main_window.h"
#include "picture_box.h"

namespace kadris::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string ProgramPath() {
  char path[4096];
  // readlink writes no terminator, so the returned length bounds the string, and one byte of the
  // buffer is left spare.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) throw std::runtime_error("cannot find this program");
  return std::string(path, static_cast<std::size_t>(length));
}

long ResidentKibibytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Reports the resident size once `watched` has painted, then ends the event loop.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QObject* watched) : watched_(watched) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!done_ && object == watched_ && event->type() == QEvent::Paint) {
      done_ = true;
      // The report is deferred to the next turn of the event loop, so the paint under way finishes
      // first; done_ limits the report to the first paint.
      QTimer::singleShot(0, [] {
        std::printf("%ld\n", ResidentKibibytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    // Returning false passes every event, the paint included, on to its receiver.
    return false;
  }

 private:
  QObject* watched_;
  bool done_ = false;
};

}  // namespace

const testing::TempDir& DirectoryOfImages(std::size_t count) {
  // Each count is built once per process and kept in the map, so later benchmarks reuse the same
  // directory.
  static std::map<std::size_t, std::unique_ptr<testing::TempDir>> made;
  std::unique_ptr<testing::TempDir>& dir = made[count];
  if (!dir) {
    dir = std::make_unique<testing::TempDir>();
    static constexpr const char* Stems[] = {"Picture", "scene_", "Zx-", "game", "ДОМ", "Art"};
    static constexpr const char* Extensions[] = {".scr", ".SCR", ".atr", ".mg1", ".Scr"};
    for (std::size_t i = 0; i < count; ++i) {
      // For example, i = 2 takes "Zx-", 2 * 7919 = 15838 and ".atr", which gives "Zx-15838.atr".
      const std::string name =
          std::string(Stems[i % 6]) + std::to_string((i * 7919) % 1000003) + Extensions[i % 5];
      // The files are created empty, because only their names matter to a listing.
      const int fd = ::open((*dir / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    }
  }
  return *dir;
}

const testing::TempDir& DirectoryOfCyrillicNames(std::size_t count) {
  static std::map<std::size_t, std::unique_ptr<testing::TempDir>> made;
  std::unique_ptr<testing::TempDir>& dir = made[count];
  if (!dir) {
    dir = std::make_unique<testing::TempDir>();
    static constexpr const char* Stems[] = {
        "Картинка_из_старой_коллекции_Спектрума_", "ЗАСТАВКА ИГРЫ Подземелья и драконы ",
        "ёжик_в_тумане_перерисованный_вручную_", "Портрет художника в юности, вариант "};
    static constexpr const char* Extensions[] = {".scr", ".SCR", ".atr", ".mg1", ".Scr"};
    for (std::size_t i = 0; i < count; ++i) {
      const std::string name =
          std::string(Stems[i % 4]) + std::to_string((i * 7919) % 1000003) + "_кадр" + Extensions[i % 5];
      const int fd = ::open((*dir / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    }
  }
  return *dir;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // For an even count this takes the upper of the two middle values: with 4 sorted times, the one
  // at index 2.
  return values.empty() ? 0 : values[values.size() / 2];
}

double CommandMilliseconds(const std::string& command, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    // The command runs through the shell, and any non-zero status throws, which ends the run.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

ChildRun RunChild(const std::vector<std::string>& arguments) {
  std::string command = "'";
  command.append(ProgramPath()).append("' --child");
  // Each argument is single-quoted, so a path with spaces or Cyrillic reaches the child as one
  // word.
  for (const std::string& argument : arguments) command.append(" '").append(argument).append("'");
  // The child's complaints (a picture it cannot show, Qt's notices) are not the figures.
  command.append(" 2>/dev/null");
  const Clock::time_point start = Clock::now();
  FILE* child = ::popen(command.c_str(), "r");
  if (child == nullptr) throw std::runtime_error("cannot start " + command);
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, child) != nullptr;
  // The clock stops when the first line arrives, before pclose waits for the child to exit.
  ChildRun run{MillisecondsSince(start), read ? std::string(line) : std::string()};
  ::pclose(child);
  return run;
}

// Giving std::cerr no buffer silences it; the destructor puts back the buffer that was kept.
QuietStandardError::QuietStandardError() : kept_(std::cerr.rdbuf(nullptr)) {}

QuietStandardError::~QuietStandardError() { std::cerr.rdbuf(kept_); }

// A child run needs a kind after "--child", so at least three arguments.
bool IsChildRun(int argc, char* argv[]) { return argc > 2 && std::strcmp(argv[1], "--child") == 0; }

// "--child bare": an empty QMainWindow. "--child viewer <configuration file>": the viewer
// built as the program builds it, with that configuration.
int RunAsChild(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const std::string kind = argv[2];
  if (kind == "bare") {
    QMainWindow window;
    FirstPaint watch(&window);
    window.show();
    return application.exec();
  }
  MainWindowOptions options;
  // Without a path, the configuration file name is left empty.
  options.configurationFile = argc > 3 ? argv[3] : "";
  const std::unique_ptr<MainWindow> window = BuildMainWindow(options);
  // The picture box is watched rather than the window, so the figure waits until the picture
  // itself is painted.
  FirstPaint watch(const_cast<PictureBox*>(&window->Picture()));
  window->show();
  return application.exec();
}

}  // namespace kadris::bench
