// What the engine benchmarks run with: a sink that only counts segments, one
// that records every segment without allocating in the timed loop, and the
// counters they report. Both sinks answer every question an engine asks:
// draw on, no Escape, no specimen marker.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "simcore/trajectory_sink.h"

namespace mcbench {

constexpr std::uint16_t kSeed = 1234;
// Restart a run long before a 32-bit tally could overflow.
constexpr std::int32_t kTallyLimit = 1 << 30;

struct CountingSink {
  std::int64_t segments = 0;
  void DrawSegment(const simcore::Segment&) { ++segments; }
  simcore::OutOfPlotAnswer OutOfPlot() { return simcore::OutOfPlotAnswer::kDraw; }
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
  void EndTrajectory() {}
  std::int64_t Segments() const { return segments; }
};

struct RecordingSink {
  std::vector<simcore::Segment> segments;
  std::int64_t total = 0;
  RecordingSink() { segments.reserve(1 << 16); }
  void DrawSegment(const simcore::Segment& s) { segments.push_back(s); }
  simcore::OutOfPlotAnswer OutOfPlot() { return simcore::OutOfPlotAnswer::kDraw; }
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
  // Keeps the capacity, so the timed loop does not allocate.
  void EndTrajectory() {
    total += static_cast<std::int64_t>(segments.size());
    segments.clear();
  }
  std::int64_t Segments() const { return total; }
};

// Trajectories per second, segments per second and per trajectory.
inline void ReportSegments(benchmark::State& state, std::int64_t segments) {
  const auto count = static_cast<double>(segments);
  state.SetItemsProcessed(state.iterations());
  state.counters["segments/s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
  state.counters["segments/traj"] = count / static_cast<double>(state.iterations());
}

}  // namespace mcbench
