// Throughput of the single-scattering engine: trajectories and drawn segments
// per second through the default foil and through bulk gold, with a sink that
// only counts segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include "bench/segment_sinks.h"
#include "simcore/testing/bulk_element.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace {

using namespace mcbench;
using namespace foilmc;

constexpr testing::Specimen kDefaultFoil{};
constexpr testing::Specimen kBulkGold{.eo = "20", .element = simcore::testing::kGold, .bulk = true};

// One trajectory per iteration, from a first attempt laid out for 640 x 480
// without out-of-plot checks; the run state carries over between iterations.
template <class Sink, const testing::Specimen* S>
void BM_Trajectory(benchmark::State& state) {
  FoilRun run = testing::StartedRun(*S, kSeed);
  Sink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSingleScatteringTrajectory(run, sink));
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      run = testing::StartedRun(*S, kSeed);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.segments);
}

BENCHMARK(BM_Trajectory<CountingSink, &kDefaultFoil>)->Name("Foil500AAl10kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, &kBulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, &kDefaultFoil>)->Name("Foil500AAl10kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, &kBulkGold>)->Name("BulkAu20kV/Recording");

}  // namespace
