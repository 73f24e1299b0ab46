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

simcore::Generator GeneratorFor(Path path, int threads) {
  if (path == kTable) return {};
  return {.counter = true, .threads = threads, .batch = path == kBatch};
}

// A whole run of 20000 trajectories (the table's: 100000 at most) per
// iteration on one thread.
template <bool kGold, Path kPath>
void BM_PerCore(benchmark::State& state) {
  const ParameterStore params = Specimen(kGold, "20000");
  for (auto _ : state) {
    LayerRun run;
    QuietObserver observer;
    benchmark::DoNotOptimize(RunLayerSimulation(params, RunMemory{}, 640, 480, run, observer, GeneratorFor(kPath, 1)));
  }
  state.SetItemsProcessed(state.iterations() * params.run.tn);
}

BENCHMARK(BM_PerCore<true, kTable>)->Name("BulkAu20kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<true, kCounterScalar>)->Name("BulkAu20kV/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<true, kBatch>)->Name("BulkAu20kV/Batch")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kTable>)->Name("Default15kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kCounterScalar>)->Name("Default15kV/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<false, kBatch>)->Name("Default15kV/Batch")->Unit(benchmark::kMillisecond);

// 10^6 gold trajectories on the batch path on state.range(0) threads.
void BM_BatchThreads(benchmark::State& state) {
  const ParameterStore params = Specimen(true, "1000000");
  for (auto _ : state) {
    LayerRun run;
    QuietObserver observer;
    benchmark::DoNotOptimize(RunLayerSimulation(params, RunMemory{}, 640, 480, run, observer,
                                                GeneratorFor(kBatch, static_cast<int>(state.range(0)))));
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
