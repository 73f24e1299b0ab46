// What the engine benchmarks run with: the engines' test sinks (one only
// counts, one also records the segments of each trajectory) and the counters
// they report. The recording sink keeps its capacity from one trajectory to
// the next, so the timed loop does not allocate.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "simcore/testing/trajectory_sinks.h"

namespace mcbench {

constexpr std::uint16_t kSeed = 1234;
// Restart a run long before a 32-bit tally could overflow.
constexpr std::int32_t kTallyLimit = 1 << 30;

using simcore::testing::CountingSink;

struct RecordingSink : simcore::testing::RecordingSink {
  RecordingSink() { recorded.reserve(1 << 16); }
};

// Trajectories per second, segments per second and per trajectory.
inline void ReportSegments(benchmark::State& state, std::int64_t segments) {
  const auto count = static_cast<double>(segments);
  state.SetItemsProcessed(state.iterations());
  state.counters["segments/s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
  state.counters["segments/traj"] = count / static_cast<double>(state.iterations());
}

}  // namespace mcbench
