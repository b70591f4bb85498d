#include "decode_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace kadris::bench {
namespace {

struct Row {
  std::string name;
  std::size_t outputBytes;
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<std::uint8_t> from(bytes, 0x5A), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

std::string MemcpyName(std::size_t bytes) { return "memcpy/" + std::to_string(bytes); }

// Keeps the time of every run and prints the ratio table after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %8s %s\n", "decoder", "decode ns", "memcpy ns", "ratio", "target <= 8");
    bool allMet = true;
    int measured = 0;
    for (const Row& row : Rows()) {
      const double decode = nanoseconds_[row.name];
      const double copy = nanoseconds_[MemcpyName(row.outputBytes)];
      if (copy <= 0 || decode <= 0) {
        std::printf("%-28s not run with its memcpy baseline\n", row.name.c_str());
        continue;
      }
      const double ratio = decode / copy;
      ++measured;
      allMet = allMet && ratio <= 8;
      std::printf("%-28s %12.0f %12.0f %8.2f %s\n", row.name.c_str(), decode, copy, ratio,
                  ratio <= 8 ? "met" : "MISSED");
    }
    if (measured > 0)
      std::printf("%s\n", allMet ? "every decoder measured is within 8x memcpy" : "some decoders missed 8x memcpy");
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

bool RegisterDecodeBenchmark(const std::string& name, std::vector<std::uint8_t> file,
                             DrawFromBytes draw, std::size_t outputBytes) {
  const bool firstOfSize = [&] {
    for (const Row& row : Rows())
      if (row.outputBytes == outputBytes) return false;
    return true;
  }();
  if (firstOfSize) benchmark::RegisterBenchmark(MemcpyName(outputBytes).c_str(), Memcpy, outputBytes);
  Rows().push_back({name, outputBytes});
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(file));
  benchmark::RegisterBenchmark(name.c_str(), [bytes, draw](benchmark::State& state) {
    auto screen = std::make_unique<Screen>();
    for (auto _ : state) {
      draw(*screen, *bytes);
      benchmark::ClobberMemory();
    }
  });
  return true;
}

}  // namespace kadris::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kadris::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
