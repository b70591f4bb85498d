// kadris-convert's work per picture, step by step side by side: decode (OpenImage of a file
// in the page cache), image (the shown bitmap as rows of palette indices), PNG (libpng,
// written to /dev/null), and the whole conversion of one file to a PNG on disk. The whole
// conversion aims at 0.3 ms a picture, also when thousands go into one folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "convert.h"
#include "open_image.h"
#include "picture_rows.h"
#include "png_writer.h"
#include "sample.h"

namespace kadris::bench {
namespace {

namespace fs = std::filesystem;

// A folder of the sample pictures, made once and removed at exit.
const fs::path& SampleFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / ("kadris-convert-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    for (const Sample& sample : AllSamples())
      std::ofstream(path / sample.FileName, std::ios::binary)
          .write(reinterpret_cast<const char*>(sample.Bytes.data()),
                 static_cast<std::streamsize>(sample.Bytes.size()));
    std::atexit([] { fs::remove_all(SampleFolder()); });
    return path;
  }();
  return folder;
}

// One picture of each bitmap: 8 bits (standard screen), 1 bit (512 wide), 4 bits (256 and
// 512 wide).
const char* const kPictures[] = {"bars.scr", "lines-512.scr", "bars.ss4", "mix-chart.hrg"};

std::string PictureFile(const benchmark::State& state) {
  return (SampleFolder() / kPictures[state.range(0)]).string();
}

void Decode(benchmark::State& state) {
  auto screen = std::make_unique<Screen>();
  const std::string file = PictureFile(state);
  for (auto _ : state) benchmark::DoNotOptimize(OpenImageFile(*screen, file));
  state.SetLabel(kPictures[state.range(0)]);
}

void Image(benchmark::State& state) {
  auto screen = std::make_unique<Screen>();
  OpenImageFile(*screen, PictureFile(state));
  for (auto _ : state) benchmark::DoNotOptimize(ShownPictureRows(*screen));
  state.SetLabel(kPictures[state.range(0)]);
}

void Png(benchmark::State& state) {
  auto screen = std::make_unique<Screen>();
  OpenImageFile(*screen, PictureFile(state));
  const PictureRows rows = ShownPictureRows(*screen);
  std::string png;
  for (auto _ : state) benchmark::DoNotOptimize(EncodePalettePng(rows, png));
  state.SetLabel(kPictures[state.range(0)]);
}

void WholeConversion(benchmark::State& state) {
  ConvertRequest request;
  request.OutputDirectory = (SampleFolder() / "png").string();
  request.Files = {PictureFile(state)};
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) benchmark::DoNotOptimize(RunConvert(request, sink, sink));
  std::fclose(sink);
  state.SetLabel(kPictures[state.range(0)]);
}

// N files converted into one folder in one run: per_file, the processor time a file takes,
// stays flat from 1,000 to 10,000, since the writer lists the folder once a run, not once
// a file. (The wall time is mostly each PNG's fsync, which other users of the disk sway.)
void ManyFilesIntoOneFolder(benchmark::State& state) {
  const auto count = state.range(0);
  const fs::path folder = SampleFolder() / ("many-" + std::to_string(count));
  fs::create_directories(folder);
  ConvertRequest request;
  request.OutputDirectory = (folder / "png").string();
  for (std::int64_t i = 0; i < count; ++i) {
    const fs::path file = folder / ("picture-" + std::to_string(i) + ".scr");
    fs::create_hard_link(SampleFolder() / "bars.scr", file);
    request.Files.push_back(file.string());
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) benchmark::DoNotOptimize(RunConvert(request, sink, sink));
  std::fclose(sink);
  state.counters["per_file"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Decode)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(Image)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(Png)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeConversion)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManyFilesIntoOneFolder)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kadris::bench
BENCHMARK_MAIN();
