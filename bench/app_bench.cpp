// The viewer's speed and memory, each figure beside what it is held against:
// - RefreshFileList over 10,000 and 100,000 matching files against `ls -1` (at most 1.5x);
// - ShowNext (existence test, read, decode, repaint): median under 1 ms in the window as
//   built, under 4 ms at 1920 x 1080;
// - start-up to first paint with a picture and 10,000 files beside it, against an empty
//   QMainWindow (at most 1.5x that plus the refresh), and resident memory then (at most
//   10 MiB above the empty window).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <random>

#include "app_bench_support.h"
#include "cp1251.h"
#include "main_window.h"
#include "navigation.h"

namespace kadris::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times `ls -1` and a refresh one after the other, so that both see the
// same load on the machine.
void BM_RefreshFileList(benchmark::State& state) {
  const testing::TempDir& dir = DirectoryOfImages(static_cast<std::size_t>(state.range(0)));
  const std::string ls = "ls -1 '" + dir.Path().string() + "' >/dev/null";
  WindowFileState files;
  files.CurrentDirectory = dir.Path().string() + "/";
  std::vector<double> times, lsTimes;
  for (auto _ : state) {
    lsTimes.push_back(CommandMilliseconds(ls, 1));
    const Clock::time_point start = Clock::now();
    RefreshFileList(files);
    const double seconds = Seconds(start);
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  state.counters["entries"] = static_cast<double>(files.FileList->size());
  state.counters["ls_ms"] = Median(lsTimes);
  state.counters["ratio_to_ls"] = Median(times) / Median(lsTimes);
}
BENCHMARK(BM_RefreshFileList)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> RandomScreen(std::mt19937& random) {
  std::vector<std::uint8_t> bytes(6912);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// state.range(0): 0 for the window as built, 1 for 1920 x 1080.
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
}
BENCHMARK(BM_ShowNext)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
  const testing::TempDir& pictures = DirectoryOfImages(10000);
  std::mt19937 random(9);
  const std::string picture = pictures.Write("AAA.SCR", RandomScreen(random));
  testing::TempDir programDir;
  const std::string configuration = programDir.WriteText(
      "Кадрис.кфг",
      *Utf8ToCp1251("[Настройки]\nЗапуск недавнего файла=1\nНедавний файл=" + picture + "\n"));

  WindowFileState files;
  files.CurrentDirectory = pictures.Path().string() + "/";
  std::vector<double> refreshTimes, bareTimes, viewerTimes;
  double bareRss = 0, viewerRss = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    RefreshFileList(files);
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
  // Windows of their own, drawn off screen, for this program and its children.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (kadris::bench::IsChildRun(argc, argv)) return kadris::bench::RunAsChild(argc, argv);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
