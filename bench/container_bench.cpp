// Tapes, snapshots and disk images: finding and drawing the first screen (OpenImageBytes)
// beside what a bare screen costs, the standard .SCR drawing plus reading the container's
// bytes (a memcpy of the whole file), the two taken in turn in one run. The target is a
// ratio of 2 at most. Also the preview of the 1 MB tape from a file, as a file manager
// asks for it, which must stay under 20 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "container_builders.h"
#include "least_of_batches.h"
#include "open_image.h"
#include "preview.h"
#include "scr.h"

namespace kadris::bench {
namespace {

using namespace build;

constexpr int Batch = 16;

// About 1 MB of program blocks, then a game's saved screen: the screen comes last.
Bytes MegabyteTape() {
  std::vector<Bytes> blocks;
  for (int i = 0; i < 100; ++i)
    blocks.push_back(TzxStandard(RomBlock(0xFF, Bytes(10000, static_cast<std::uint8_t>(i)))));
  for (const Bytes& block : SavedScreen(ExampleScreen(0), "last")) blocks.push_back(TzxStandard(block));
  return TzxFile(blocks);
}

// A 128K snapshot of all eight banks, compressed, showing the shadow screen in bank 7.
Bytes Compressed128K() {
  std::vector<Z80Page> pages;
  for (std::uint8_t bank = 0; bank < 8; ++bank)
    pages.push_back({static_cast<std::uint8_t>(3 + bank), Page(bank == 7 ? ExampleScreen(1) : Bytes{})});
  return Z80Version3(4, 0x0F, 2, pages, true);
}

// A disk filled to the last sector: BASIC and code files, every third a screen.
Bytes FullDisk() {
  std::vector<TrdosFile> files;
  for (int i = 0; i < 94; ++i)
    files.push_back(i % 3 == 2
                        ? TrdosFile{"scr" + std::to_string(i), 'C', 16384, ExampleScreen(i)}
                        : TrdosFile{"prg" + std::to_string(i), i % 2 ? 'B' : 'C', 24000, Bytes(6900, 7)});
  return TrdImage(files);
}

void FindBesideScr(benchmark::State& state, const Bytes& file, const char* extension) {
  auto screen = std::make_unique<Screen>();
  const Bytes bare = ExampleScreen(0);
  Bytes copy(file.size());
  if (!OpenImageBytes(*screen, file, extension).Failure.Ok()) state.SkipWithError("no screen found");
  const LeastTimes least = LeastOfBatches(
      state, Batch, [&] { benchmark::DoNotOptimize(OpenImageBytes(*screen, file, extension)); },
      [&] {
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(DecodeScr(*screen, bare, StandardScreenSize));
      });
  state.counters["find_draw_ns"] = least.measured;
  state.counters["scr_and_read_ns"] = least.reference;
  state.counters["ratio_target_2"] = least.measured / least.reference;
}

void MegabyteTzxScreenLast(benchmark::State& state) {
  static const Bytes file = MegabyteTape();
  FindBesideScr(state, file, ".tzx");
}
BENCHMARK(MegabyteTzxScreenLast);

void Compressed128KZ80(benchmark::State& state) {
  static const Bytes file = Compressed128K();
  FindBesideScr(state, file, ".z80");
}
BENCHMARK(Compressed128KZ80);

void FullTrd(benchmark::State& state) {
  static const Bytes file = FullDisk();
  FindBesideScr(state, file, ".trd");
}
BENCHMARK(FullTrd);

// The 1 MB tape's preview from a file in the page cache, in wall-clock milliseconds.
void PreviewOfMegabyteTape(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("kadris-bench-" + std::to_string(::getpid()) + ".tzx"))
          .string();
  const Bytes file = MegabyteTape();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  RgbImage preview;
  for (auto _ : state) benchmark::DoNotOptimize(MakePreview(path, 256, preview));
  std::filesystem::remove(path);
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(PreviewOfMegabyteTape)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kadris::bench
