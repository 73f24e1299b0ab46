// Throughput of the multilayer engine: trajectories and drawn segments per
// second on the default specimen and on bulk gold, with a sink that only
// counts segments and with one that records every segment, on the table and
// on the counter generator (one core; Counting of the two compares the
// generators' cost per trajectory).
#include <benchmark/benchmark.h>

#include "bench/segment_sinks.h"
#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/trajectory.h"
#include "multilayer/tests/test_runs.h"
#include "physics/counter_random.h"
#include "simcore/testing/bulk_element.h"

namespace {

using namespace mcbench;
using namespace layermc;

ParameterStore DefaultSpecimen() { return ParameterStore{}; }
ParameterStore BulkGold() { return testing::BulkSpecimen(simcore::testing::kGold, "20"); }

// A first attempt with the automatic substrate depth, without out-of-plot checks.
LayerRun StartedRun(const ParameterStore& params) {
  LayerRun run = testing::StartedRun(params, kSeed);
  run.scale_check = false;
  return run;
}

// One trajectory per iteration; the run state carries over between iterations.
template <class Sink, ParameterStore (*MakeSpecimen)()>
void BM_Trajectory(benchmark::State& state) {
  const ParameterStore params = MakeSpecimen();
  LayerRun run = StartedRun(params);
  Sink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunTrajectory(run, sink));
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      run = StartedRun(params);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.segments);
}

// One trajectory per iteration on the counter generator, trajectory i
// drawing from CounterRandom(seed, 0, i) as a counter run's workers do.
template <ParameterStore (*MakeSpecimen)()>
void BM_CounterTrajectory(benchmark::State& state) {
  const ParameterStore params = MakeSpecimen();
  LayerRun run = StartedRun(params);
  CountingSink sink;
  std::uint64_t index = 0;
  for (auto _ : state) {
    mcphysics::CounterRandom random(kSeed, 0, index++);
    benchmark::DoNotOptimize(RunTrajectory(run, random, sink));
    sink.EndTrajectory();
  }
  ReportSegments(state, sink.segments);
}

BENCHMARK(BM_Trajectory<CountingSink, DefaultSpecimen>)->Name("Default15kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, BulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, DefaultSpecimen>)->Name("Default15kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, BulkGold>)->Name("BulkAu20kV/Recording");
BENCHMARK(BM_CounterTrajectory<DefaultSpecimen>)->Name("Default15kV/Counter/Counting");
BENCHMARK(BM_CounterTrajectory<BulkGold>)->Name("BulkAu20kV/Counter/Counting");

}  // namespace
