// The decoders' speed table: every sample picture, decoded from bytes already in memory by
// its format's decoder, timed in CPU time beside a memcpy of the bitmap bytes that decode
// writes, the two alternating in the same run. Also the whole OpenImage (open_image_bench).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formats.h"
#include "least_of_batches.h"
#include "sample.h"

namespace kadris::bench {
namespace {

// The most a decoder may cost, in copies of the bitmap it writes.
constexpr double Target = 10;
// Calls timed together, so that the clock's own cost stays small beside them.
constexpr int Batch = 128;

// One row of the table: a sample file as its decoder gets it, the format's capacity of its
// first bytes (zeros past its end) and its size.
struct Row {
  std::string name;
  Decoder decode;
  std::vector<std::uint8_t> buffer;
  std::uint64_t fileSize;
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// Each iteration is one repetition: a batch of decodes, then a batch of copies of the
// bytes the decode writes, each timed in the thread's CPU time. The least of each over all
// repetitions is what the machine can do; noise from other work only adds to a sample.
void DecodeBesideMemcpy(benchmark::State& state, const Row& row) {
  auto screen = std::make_unique<Screen>();
  if (const Status decoded = row.decode(*screen, row.buffer, row.fileSize); !decoded.Ok()) {
    state.SkipWithError(decoded.Reason().c_str());
    return;
  }
  // The bytes of the bitmap the decode writes (49,152 for 256x192 at 8 bits).
  const std::size_t outputBytes = ShownBitmap(*screen).Bytes().size();
  std::vector<std::uint8_t> from(outputBytes, 0x5A), to(outputBytes);
  const LeastTimes least = LeastOfBatches(
      state, Batch,
      [&] {
        const Status decoded = row.decode(*screen, row.buffer, row.fileSize);
        benchmark::DoNotOptimize(decoded);
      },
      [&] {
        std::memcpy(to.data(), from.data(), outputBytes);
        benchmark::DoNotOptimize(to.data());
      });
  state.counters["decode_ns"] = least.measured;
  state.counters["memcpy_ns"] = least.reference;
  state.counters["ratio"] = least.measured / least.reference;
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

// A row for each sample whose decoder and size no earlier sample had: .3 and .RGB, or
// .SS4 and .SCS4, are one decode.
void RegisterRows() {
  for (const Sample& sample : AllSamples()) {
    const ImageFormat* format = FormatOfDecoder(DecoderForExtension(ExtensionOf(sample.FileName)));
    // Containers have rows of their own (container_bench).
    if (format && format->IsContainer()) continue;
    const auto sameDecode = [&](const Row& row) {
      return row.decode == format->Decode && row.fileSize == sample.Bytes.size();
    };
    if (!format || std::ranges::any_of(Rows(), sameDecode)) continue;
    std::vector<std::uint8_t> buffer = sample.Bytes;
    buffer.resize(static_cast<std::size_t>(format->Capacity));
    Rows().push_back({sample.FileName + "/" + std::to_string(sample.Bytes.size()), format->Decode,
                      std::move(buffer), sample.Bytes.size()});
  }
  for (const Row& row : Rows())
    benchmark::RegisterBenchmark(row.name.c_str(),
                                 [&row](benchmark::State& state) { DecodeBesideMemcpy(state, row); });
}

}  // namespace
}  // namespace kadris::bench

int main(int argc, char** argv) {
  kadris::bench::RegisterRows();
  benchmark::Initialize(&argc, argv);
  kadris::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
