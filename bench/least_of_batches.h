#pragma once
// Two pieces of work timed in turn in one run: each iteration times a batch of one, then a
// batch of the other, in the thread's CPU time, and keeps the least per call of each over
// all iterations. That is what the machine can do; noise from other work only adds to a
// sample, and both pieces meet the same machine state.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace kadris::bench {

inline double ThreadCpuNanoseconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

struct LeastTimes {
  double measured = std::numeric_limits<double>::max();   // ns per call
  double reference = std::numeric_limits<double>::max();  // ns per call
};

template <typename Measured, typename Reference>
LeastTimes LeastOfBatches(benchmark::State& state, int batch, Measured&& measured, Reference&& reference) {
  LeastTimes least;
  for (auto _ : state) {
    const double start = ThreadCpuNanoseconds();
    for (int i = 0; i < batch; ++i) {
      measured();
      benchmark::ClobberMemory();
    }
    const double middle = ThreadCpuNanoseconds();
    for (int i = 0; i < batch; ++i) {
      reference();
      benchmark::ClobberMemory();
    }
    const double end = ThreadCpuNanoseconds();
    least.measured = std::min(least.measured, (middle - start) / batch);
    least.reference = std::min(least.reference, (end - middle) / batch);
  }
  return least;
}

}  // namespace kadris::bench
