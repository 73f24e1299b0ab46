// The multilayer engine's batch path against the same build's scalar paths:
// trajectories per second on one core for the table, the counter generator
// one trajectory at a time and the batch path, on bulk gold at 20 kV and the
// default run; and the batch path on 1, 2, 4, ... threads for a run of 10^6
// gold trajectories. bench/layer_batch.sh turns the figures into ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "multilayer/engine/layer_simulation.h"
#include "multilayer/tests/test_runs.h"
#include "simcore/testing/bulk_element.h"

namespace {

using namespace layermc;

struct QuietObserver {
  std::uint16_t AttemptSeed() { return 7; }
  void AttemptStarted(const LayerRun&) {}
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  bool AskRestart() { return false; }
  void TrajectoryFinished(const LayerRun&) {}
};

ParameterStore Specimen(bool gold, const char* tn) {
  ParameterStore params = gold ? testing::BulkSpecimen(simcore::testing::kGold, "20") : ParameterStore{};
  params.run.tn_text.Reset(tn);
  params.ConvertTexts();
  return params;
}

enum Path { kTable, kCounterScalar, kBatch };


// 20000 trajectories per iteration on one thread through the engine alone:
// the table's RunTrajectory, the counter generator's one at a time, or the
// batch path's blocks, on a first attempt without the out-of-plot check (a
// counter attempt that meets a trajectory leaving the plot runs again, which
// would time the attempts rather than the engine).
template <bool kGold, Path kPath>
void BM_PerCore(benchmark::State& state) {
  const ParameterStore params = Specimen(kGold, "20000");
  const LayerRun prepared = [&] {
    LayerRun run = testing::StartedRun(params, 7);
    run.scale_check = false;
    return run;
  }();
  const std::int64_t count = params.run.tn;
  const simcore::BlockControl go_on{[](void*) { return true; }, nullptr};
  for (auto _ : state) {
    LayerRun run = prepared;
    if constexpr (kPath == kTable) {
      simcore::CounterSink sink;
      for (std::int64_t i = 0; i < count; ++i) RunTrajectory(run, sink);
    } else if constexpr (kPath == kCounterScalar) {
      simcore::OneByOne([](auto& r, auto& random, auto& k) { return RunTrajectory(r, random, k); })(run, 7, 0, count,
                                                                                                      go_on);
    } else {
      RunLaneBlock(run, 7, 0, count, 0, go_on);
    }
    benchmark::DoNotOptimize(run.tally.done);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_PerCore<true, kTable>)->Name("BulkAu20kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<true, kCounterScalar>)->Name("BulkAu20kV/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<true, kBatch>)->Name("BulkAu20kV/Batch")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kTable>)->Name("Default15kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kCounterScalar>)->Name("Default15kV/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kBatch>)->Name("Default15kV/Batch")->Unit(benchmark::kMillisecond);

// A whole mcsim-like run of 10^6 gold trajectories on the batch path on
// state.range(0) threads.
void BM_BatchThreads(benchmark::State& state) {
  const ParameterStore params = Specimen(true, "1000000");
  for (auto _ : state) {
    LayerRun run;
    QuietObserver observer;
    benchmark::DoNotOptimize(RunLayerSimulation(params, RunMemory{}, 640, 480, run, observer,
                                                simcore::Generator{.counter = true,
                                                                   .threads = static_cast<int>(state.range(0)),
                                                                   .batch = true}));
  }
  state.SetItemsProcessed(state.iterations() * params.run.tn);
}

void ThreadCounts(benchmark::internal::Benchmark* b) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int n = 1; n < cores; n *= 2) b->Arg(n);
  b->Arg(cores);
}

BENCHMARK(BM_BatchThreads)
    ->Name("BulkAu20kV/Batch/1e6/threads")
    ->Apply(ThreadCounts)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
