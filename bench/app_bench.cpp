// The viewer's speed and memory, each figure beside what it is held against:
// - RefreshFileList over 10,000 and 100,000 matching files, mixed and long Cyrillic names,
//   in the C and ru_RU.UTF-8 locales, against `ls -1` in the same locale (at most 1.5x),
//   and against `ls -1` in the C locale;
// - Right during back-to-back refreshes of 100,000 long Cyrillic names: answered within
//   100 ms;
// - a step past 50,000 entries without a picture (subdirectories, links to nothing):
//   under one frame, 16 ms;
// - ShowNext (existence test, read, decode, repaint): median under 1 ms in the window as
//   built, under 4 ms at 1920 x 1080 and in full screen on a 1920 x 1200 screen (the
//   picture six times over), so that a held arrow key never waits for a paint;
// - start-up to first paint with a picture and 10,000 files beside it, against an empty
//   QMainWindow (at most 1.5x that plus the refresh), and resident memory then (at most
//   10 MiB above the empty window).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "app_bench_support.h"
#include "cp1251.h"
#include "file_list.h"
#include "main_window.h"
#include "navigation.h"
#include "picture_box.h"
#include "viewer_session.h"

namespace kadris::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

enum class Names { Mixed, LongCyrillic };
enum class Locale { C, Russian };

const testing::TempDir& DirectoryOf(Names names, std::size_t count) {
  return names == Names::Mixed ? DirectoryOfImages(count) : DirectoryOfCyrillicNames(count);
}

// The viewer sorts by the collation of Qt's default locale; `ls` by the one of LC_ALL.
void UseLocale(Locale locale) {
  QLocale::setDefault(locale == Locale::C ? QLocale::c() : QLocale(QLocale::Russian, QLocale::Russia));
}

const char* LocaleName(Locale locale) { return locale == Locale::C ? "C" : "ru_RU.UTF-8"; }

// Each iteration times `ls -1` and a refresh one after the other, so that both see the
// same load on the machine. Arguments: entries, names (0 mixed, 1 long Cyrillic), locale
// (0 C, 1 ru_RU.UTF-8).
void BM_RefreshFileList(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(1));
  const auto locale = static_cast<Locale>(state.range(2));
  const testing::TempDir& dir = DirectoryOf(names, static_cast<std::size_t>(state.range(0)));
  UseLocale(locale);
  const std::string ls =
      std::string("LC_ALL=") + LocaleName(locale) + " ls -1 '" + dir.Path().string() + "' >/dev/null";
  const std::string folder = dir.Path().string() + "/";
  std::vector<FileEntry> listed;
  const std::string lsC = "LC_ALL=C ls -1 '" + dir.Path().string() + "' >/dev/null";
  std::vector<double> times, lsTimes, lsCTimes;
  for (auto _ : state) {
    lsTimes.push_back(CommandMilliseconds(ls, 1));
    lsCTimes.push_back(CommandMilliseconds(lsC, 1));
    const Clock::time_point start = Clock::now();
    listed = ListImageFiles(folder);
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  QLocale::setDefault(QLocale::system());
  state.SetLabel(std::string(names == Names::Mixed ? "mixed names, " : "long Cyrillic names, ") +
                 LocaleName(locale));
  state.counters["entries"] = static_cast<double>(listed.size());
  state.counters["ls_ms"] = Median(lsTimes);
  state.counters["ratio_to_ls"] = Median(times) / Median(lsTimes);
  // `ls` sorts by bytes in the C locale: the floor any sorted listing is seen against.
  state.counters["ratio_to_ls_C"] = Median(times) / Median(lsCTimes);
}
BENCHMARK(BM_RefreshFileList)
    ->ArgsProduct({{10000, 100000}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> RandomScreen(std::mt19937& random) {
  std::vector<std::uint8_t> bytes(6912);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// state.range(0): 0 for the window as built, 1 for 1920 x 1080, 2 for full screen.
void BM_ShowNext(benchmark::State& state) {
  testing::TempDir dir;
  std::mt19937 random(5);
  for (int i = 0; i < 16; ++i) {
    std::string name = "P";
    name.append(std::to_string(i)).append(".SCR");
    dir.Write(name, RandomScreen(random));
  }
  MainWindowOptions options;
  options.configurationFile = dir.Path() / "Кадрис.кфг";
  const std::unique_ptr<MainWindow> window = BuildMainWindow(options);
  window->AcceptDroppedFiles({dir / "P0.SCR"});
  if (state.range(0) == 1) window->resize(1920, 1080);
  window->show();
  if (state.range(0) == 2) window->ToggleFullScreen();
  QApplication::processEvents();
  std::vector<double> times;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    window->ShowNext();
    window->Client().repaint();
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["client_width"] = window->Client().width();
  state.counters["client_height"] = window->Client().height();
  state.counters["picture_width"] = window->Picture().width();
}
BENCHMARK(BM_ShowNext)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Right pressed while refreshes of a big folder that keeps changing run one after
// another: the time from the key's arrival in the event queue to the next picture, against
// the time a refresh takes in one piece (what a tick would freeze the window for if it
// listed on the window's thread). Arguments: entries; names and locale as above.
void BM_RightDuringRefreshes(benchmark::State& state) {
  const auto names = static_cast<Names>(state.range(1));
  const auto locale = static_cast<Locale>(state.range(2));
  const testing::TempDir& pictures = DirectoryOf(names, static_cast<std::size_t>(state.range(0)));
  UseLocale(locale);
  testing::TempDir programDir;
  const QuietStandardError quiet;
  MainWindowOptions options;
  options.configurationFile = programDir.Path() / "Кадрис.кфг";
  const std::unique_ptr<MainWindow> window = BuildMainWindow(options);
  const std::string folder = pictures.Path().string() + "/";
  const Clock::time_point listing = Clock::now();
  const std::vector<FileEntry> listed = ListImageFiles(folder);
  const double wholeRefreshMs = Seconds(listing) * 1000;
  window->AcceptDroppedFiles({folder + listed.front().Name});
  window->show();
  QApplication::processEvents();
  window->RefreshTimer().setInterval(1);
  window->RefreshTimer().start();

  std::mt19937 random(3);
  std::vector<double> times;
  int refreshesSeen = 0;
  std::string lastCount = window->State().FileCountText;
  int added = 0;
  for (auto _ : state) {
    // A new file keeps the folder changing, so every tick that finds no listing running
    // starts another.
    const int fd = ::open((pictures / ("добавлен_" + std::to_string(added++) + ".scr")).c_str(),
                          O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
    const Clock::time_point pause = Clock::now();
    const double pauseMs = 5 + static_cast<double>(random() % 40);
    while (Seconds(pause) * 1000 < pauseMs) QApplication::processEvents(QEventLoop::AllEvents, 1);
    // Each refresh that lands brings a new count.
    if (window->State().FileCountText != lastCount) {
      lastCount = window->State().FileCountText;
      ++refreshesSeen;
    }
    // A landing refresh moves the position and count in the title, never the file shown.
    const std::string before = window->State().CurrentFileName;
    const Clock::time_point start = Clock::now();
    QApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    while (window->State().CurrentFileName == before) QApplication::processEvents(QEventLoop::AllEvents, 1);
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  window->RefreshTimer().stop();
  while (window->RefreshRunning()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  for (int i = 0; i < added; ++i)
    std::filesystem::remove(pictures / ("добавлен_" + std::to_string(i) + ".scr"));
  QLocale::setDefault(QLocale::system());
  state.SetLabel(std::string(names == Names::Mixed ? "mixed names, " : "long Cyrillic names, ") +
                 LocaleName(locale));
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["whole_refresh_ms"] = wholeRefreshMs;
  state.counters["refreshes_landed"] = refreshesSeen;
}
BENCHMARK(BM_RightDuringRefreshes)
    ->Args({100000, 1, 1})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// A step across 50,000 entries that hold no picture, on the window's thread: 25,000
// subdirectories (listed first) and 25,000 links to nothing between the only two pictures,
// so that every step passes over one half or the other. What the listing found is
// believed: the step looks at the disk for the picture it lands on only, and must stay
// within one frame (16 ms).
void BM_StepPastEntriesWithoutAPicture(benchmark::State& state) {
  testing::TempDir dir;
  std::mt19937 random(4);
  dir.Write("A.SCR", RandomScreen(random));
  dir.Write("Z.SCR", RandomScreen(random));
  char name[32];
  for (int i = 0; i < 25000; ++i) {
    std::snprintf(name, sizeof name, "d%05d.scr", i);
    std::filesystem::create_directory(dir.Path() / name);
    std::snprintf(name, sizeof name, "m%05d.scr", i);
    std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / name);
  }
  ViewerSession session(dir.Path() / "Кадрис.кфг", ListImageFiles, 1);
  session.OpenChosen(dir / "A.SCR");
  std::vector<double> times;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const SessionView view = session.Step(+1);
    const double seconds = Seconds(start);
    if (!view.open) state.SkipWithError("the step found no picture");
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  state.counters["entries"] = static_cast<double>(session.State().FileList->size());
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_StepPastEntriesWithoutAPicture)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
  const testing::TempDir& pictures = DirectoryOfImages(10000);
  std::mt19937 random(9);
  const std::string picture = pictures.Write("AAA.SCR", RandomScreen(random));
  testing::TempDir programDir;
  const std::string configuration = programDir.WriteText(
      "Кадрис.кфг", *Utf8ToCp1251("[Настройки]\nЗапуск недавнего файла=1\nНедавний файл=" + picture + "\n"));

  const std::string folder = pictures.Path().string() + "/";
  std::vector<double> refreshTimes, bareTimes, viewerTimes;
  double bareRss = 0, viewerRss = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(ListImageFiles(folder));
    refreshTimes.push_back(Seconds(start) * 1000);
    const ChildRun bare = RunChild({"bare"});
    const ChildRun viewer = RunChild({"viewer", configuration});
    bareTimes.push_back(bare.milliseconds);
    viewerTimes.push_back(viewer.milliseconds);
    bareRss = std::stod(bare.line) / 1024;
    viewerRss = std::stod(viewer.line) / 1024;
    state.SetIterationTime(viewer.milliseconds / 1000);
  }
  const double limit = 1.5 * Median(bareTimes) + Median(refreshTimes);
  state.counters["bare_ms"] = Median(bareTimes);
  state.counters["viewer_ms"] = Median(viewerTimes);
  state.counters["refresh_ms"] = Median(refreshTimes);
  state.counters["ratio_to_limit"] = Median(viewerTimes) / limit;
  state.counters["bare_rss_MiB"] = bareRss;
  state.counters["viewer_rss_MiB"] = viewerRss;
  state.counters["rss_above_bare_MiB"] = viewerRss - bareRss;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kadris::bench

int main(int argc, char* argv[]) {
  // Windows of their own, drawn off screen on a screen as large as a desktop's, for this
  // program and its children.
  const std::filesystem::path screens =
      std::filesystem::temp_directory_path() / ("kadris-bench-screen-" + std::to_string(getpid()) + ".json");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::ofstream(screens)
        << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
  }
  if (kadris::bench::IsChildRun(argc, argv)) return kadris::bench::RunAsChild(argc, argv);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(screens);
  return 0;
}
