#include "decode_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>

namespace kadris::bench {
namespace {

// The most a decoder may cost, in copies of the bitmap it writes.
constexpr double Target = 10;
// Calls timed together, so that the clock's own cost stays small beside them.
constexpr int Batch = 128;

double ThreadCpuNanoseconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

struct Row {
  std::string name;
  std::size_t outputBytes;
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// Each iteration is one repetition: a batch of decodes, then a batch of copies of the
// bytes the decode writes, each timed in the thread's CPU time. The least of each over all
// repetitions is what the machine can do; noise from other work only adds to a sample.
void DecodeBesideMemcpy(benchmark::State& state, const std::vector<std::uint8_t>& file, DrawFromBytes draw,
                        std::size_t outputBytes) {
  auto screen = std::make_unique<Screen>();
  std::vector<std::uint8_t> from(outputBytes, 0x5A), to(outputBytes);
  double decodeLeast = std::numeric_limits<double>::max(), copyLeast = decodeLeast;
  for (auto _ : state) {
    const double start = ThreadCpuNanoseconds();
    for (int i = 0; i < Batch; ++i) {
      draw(*screen, file);
      benchmark::ClobberMemory();
    }
    const double decoded = ThreadCpuNanoseconds();
    for (int i = 0; i < Batch; ++i) {
      std::memcpy(to.data(), from.data(), outputBytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    const double copied = ThreadCpuNanoseconds();
    decodeLeast = std::min(decodeLeast, (decoded - start) / Batch);
    copyLeast = std::min(copyLeast, (copied - decoded) / Batch);
  }
  state.counters["decode_ns"] = decodeLeast;
  state.counters["memcpy_ns"] = copyLeast;
  state.counters["ratio"] = decodeLeast / copyLeast;
}

// Prints the ratio table after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.counters.count("ratio"))
        results_[run.benchmark_name()] = run;
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (results_.empty()) return;
    std::printf("\nleast CPU time over the repetitions, decode and memcpy taken in turn\n");
    std::printf("%-28s %12s %12s %8s target <= %.0f\n", "decoder", "decode ns", "memcpy ns", "ratio", Target);
    bool allMet = true;
    for (const Row& row : Rows()) {
      const auto found = results_.find(row.name);
      if (found == results_.end()) continue;
      const double ratio = found->second.counters.at("ratio");
      allMet = allMet && ratio <= Target;
      std::printf("%-28s %12.0f %12.0f %8.2f %s\n", row.name.c_str(),
                  double(found->second.counters.at("decode_ns")),
                  double(found->second.counters.at("memcpy_ns")), ratio, ratio <= Target ? "met" : "MISSED");
    }
    std::printf("%s\n",
                allMet ? "every decoder measured is within the target" : "some decoders missed the target");
  }

 private:
  std::map<std::string, Run> results_;
};

}  // namespace

bool RegisterDecodeBenchmark(const std::string& name, std::vector<std::uint8_t> file, DrawFromBytes draw,
                             std::size_t outputBytes) {
  Rows().push_back({name, outputBytes});
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(file));
  benchmark::RegisterBenchmark(name.c_str(), [bytes, draw, outputBytes](benchmark::State& state) {
    DecodeBesideMemcpy(state, *bytes, draw, outputBytes);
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
