// The whole OpenImage of a 6912-byte file in the page cache, beside the bare
// open-read-close of the same file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "open_image.h"
#include "sample.h"

namespace kadris::bench {
namespace {

// A standard screen written once to a temporary file, removed at exit.
const std::string& StandardScreenFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("kadris-bench-" + std::to_string(::getpid()) + ".scr"))
            .string();
    const std::vector<std::uint8_t> bytes = ScrSamples().front().Bytes;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::atexit([] { std::filesystem::remove(StandardScreenFile()); });
    return file;
  }();
  return path;
}

void BareOpenReadClose(benchmark::State& state) {
  std::array<char, 6912> buffer;
  for (auto _ : state) {
    const int fd = ::open(StandardScreenFile().c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
  }
}
BENCHMARK(BareOpenReadClose);

void OpenImageOfStandardScreen(benchmark::State& state) {
  auto screen = std::make_unique<Screen>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(OpenImageFile(*screen, StandardScreenFile()));
  }
}
BENCHMARK(OpenImageOfStandardScreen);

}  // namespace
}  // namespace kadris::bench
