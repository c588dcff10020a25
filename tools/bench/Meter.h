#pragma once

#include <chrono>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "support/Allocations.h"

namespace bench {

/// Times one part of each iteration, for benchmarks with `UseManualTime`, and reports the heap allocations of
/// that part as the counter `allocations`.
class Meter {
 public:
  explicit Meter(benchmark::State& state) : state(state) {}

  template <class Work>
  void Measure(Work work) {
    using Clock = std::chrono::steady_clock;
    const std::size_t before = AllocationCount();
    const Clock::time_point start = Clock::now();
    work();
    const std::chrono::duration<double> taken = Clock::now() - start;
    allocations += AllocationCount() - before;

    state.SetIterationTime(taken.count());
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  }

 private:
  benchmark::State& state;
  std::size_t allocations = 0;
};

}  // namespace bench
