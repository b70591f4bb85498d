// Reading the configuration at start-up: the sixteen keys among a thousand lines that are
// not ours must stay well under 2 ms; a file of 10 MB of blank lines is read only up to its
// limit, so a reload of it costs about as much as parsing 1 MiB, not a stall of seconds.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "configuration.h"
#include "cp1251.h"
#include "fake_window_placement.h"
#include "temp_dir.h"

namespace {

std::string ConfigurationWithForeignLines() {
  std::string text = "[Другое]\n";
  for (int i = 0; i < 1000; ++i)
    text += (i % 100 == 99 ? "\n; заметка " : "Чужой ключ ") + std::to_string(i) + "=значение\n";
  text +=
      "\n[Настройки]\n"
      "Сохранять координаты главного окна=1\n"
      "Использовать сохранённые координаты=0\n"
      "Файлы из недавней директории=1\n"
      "Случайное открытие из недавней директории=0\n"
      "Недавняя директория=/home/пётр/картинки/\n"
      "Запуск недавнего файла=1\n"
      "Недавний файл=/home/пётр/картинки/дом.scr\n"
      "Показ слайдов=1\n"
      "Интервал слайдов=3\n"
      "Случайные слайды=0\n"
      "Автообновление пути файлов=1\n"
      "Интервал автообновления пути файлов=10\n"
      "Высота=471\n"
      "x=100\n"
      "y=80\n"
      "Ширина=640\n";
  return kadris::Utf8ToCp1251(text).value();
}

void BM_LoadConfiguration(benchmark::State& state) {
  const kadris::testing::TempDir dir;
  const std::filesystem::path file = dir.WriteText("Кадрис.кфг", ConfigurationWithForeignLines());
  kadris::testing::FakeWindowPlacement window;
  for (auto _ : state) {
    kadris::Settings settings;
    kadris::LoadConfiguration(settings, file, window);
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMicrosecond);

void BM_LoadTenMegabytesOfBlankLines(benchmark::State& state) {
  const kadris::testing::TempDir dir;
  const std::filesystem::path file =
      dir.WriteText("Кадрис.кфг", ConfigurationWithForeignLines() + std::string(10 << 20, '\n'));
  kadris::testing::FakeWindowPlacement window;
  // The one line the oversized file earns on standard error each time would fill the output.
  std::fflush(stderr);
  const int savedStderr = ::dup(2);
  const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::dup2(devNull, 2);
  for (auto _ : state) {
    kadris::Settings settings;
    kadris::LoadConfiguration(settings, file, window);
    benchmark::DoNotOptimize(settings);
  }
  ::dup2(savedStderr, 2);
  ::close(savedStderr);
  ::close(devNull);
}
BENCHMARK(BM_LoadTenMegabytesOfBlankLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
