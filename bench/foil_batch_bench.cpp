// The single-scattering engine's batch path against the same build's scalar
// paths: trajectories per second on one core for the table, the counter
// generator one trajectory at a time and the batch path, on bulk gold at
// 20 kV and the default foil. bench/foil_batch.sh turns the figures into ratios.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "simcore/counter_attempts.h"
#include "simcore/testing/bulk_element.h"
#include "singlescatter/engine/foil_lanes.h"
#include "singlescatter/engine/foil_trajectory.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace {

using namespace foilmc;

constexpr testing::Specimen kDefaultFoil{};
constexpr testing::Specimen kBulkGold{.eo = "20", .element = simcore::testing::kGold, .bulk = true};

enum Path { kTable, kCounterScalar, kBatch };

// 20000 trajectories per iteration on one thread through the engine alone, on
// a first attempt without the out-of-plot check (a counter attempt that meets
// a trajectory leaving the plot runs again, which would time the attempts
// rather than the engine).
template <const testing::Specimen* S, Path kPath>
void BM_PerCore(benchmark::State& state) {
  const FoilRun prepared = testing::StartedRun(*S, 7);
  constexpr std::int64_t kCount = 20000;
  const simcore::BlockControl go_on{[](void*) { return true; }, nullptr};
  for (auto _ : state) {
    FoilRun run = prepared;
    if constexpr (kPath == kTable) {
      simcore::CounterSink sink;
      for (std::int64_t i = 0; i < kCount; ++i) RunSingleScatteringTrajectory(run, sink);
    } else if constexpr (kPath == kCounterScalar) {
      simcore::OneByOne([](auto& r, auto& random, auto& k) { return RunSingleScatteringTrajectory(r, random, k); })(
          run, 7, 0, kCount, go_on);
    } else {
      RunFoilLaneBlock(run, 7, 0, kCount, 0, go_on);
    }
    benchmark::DoNotOptimize(run.tally.done);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_PerCore<&kBulkGold, kTable>)->Name("BulkAu20kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kBulkGold, kCounterScalar>)->Name("BulkAu20kV/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kBulkGold, kBatch>)->Name("BulkAu20kV/Batch")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kDefaultFoil, kTable>)->Name("Foil500AAl10kV/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kDefaultFoil, kCounterScalar>)
    ->Name("Foil500AAl10kV/CounterScalar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kDefaultFoil, kBatch>)->Name("Foil500AAl10kV/Batch")->Unit(benchmark::kMillisecond);

}  // namespace
