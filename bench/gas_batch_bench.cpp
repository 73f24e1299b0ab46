// The gas-path engine's batch path against the same build's scalar paths:
// primaries per second on one core for the table, the counter generator one
// primary at a time and the batch path, for the default air column over
// aluminium, a dense column over gold and a long dense column; where the
// time goes (collisions per primary in the gas on the way down, in the
// specimen and in the gas on the BSE's way up, and the gas column alone);
// and the batch path on 1, 2, 4, ... threads. bench/gas_batch.sh turns the
// figures into ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "gaspath/engine/gas_lanes.h"
#include "gaspath/engine/gas_simulation.h"
#include "gaspath/tests/gas_test_runs.h"
#include "simcore/testing/bulk_element.h"

namespace {

using namespace vapormc;

constexpr std::uint32_t kSeed = 1234;

// The defaults: 10 kV through 2 Torr of air over 20 mm onto aluminium.
GasParameterStore DefaultConditions() { return testing::Conditions("10", "2", "20"); }

// 20 kV through 10 Torr of air over 10 mm onto gold.
GasParameterStore DenseGasOnGold() {
  GasParameterStore params = testing::Conditions("20", "10", "10");
  simcore::testing::SetElement(params.specimen, simcore::testing::kGold);
  params.ConvertTexts();
  return params;
}

// 20 kV through 20 Torr of air over 50 mm onto aluminium: most primaries
// spend their energy in the gas.
GasParameterStore LongDenseColumn() { return testing::Conditions("20", "20", "50"); }

enum Path { kTable, kCounterScalar, kBatch };

// 20000 primaries per iteration on one thread through the engine alone.
template <GasParameterStore (*MakeConditions)(), Path kPath>
void BM_PerCore(benchmark::State& state) {
  constexpr std::int64_t kCount = 20000;
  const GasRun prepared = testing::PreparedRun(MakeConditions(), kSeed);
  const simcore::BlockControl go_on{[](void*) { return true; }, nullptr};
  for (auto _ : state) {
    GasRun run = prepared;
    CounterGasSink sink;
    if constexpr (kPath == kTable) {
      GasTableRandom random{run.random};
      for (std::int64_t i = 0; i < kCount; ++i) TracePrimary(run, random, sink);
    } else if constexpr (kPath == kCounterScalar) {
      for (std::int64_t i = 0; i < kCount; ++i) {
        GasCounterRandom random{{kSeed, 0, static_cast<std::uint64_t>(i)}};
        TracePrimary(run, random, sink);
      }
    } else {
      RunGasLaneBlock(run, kSeed, 0, kCount, 0, go_on);
    }
    benchmark::DoNotOptimize(run.tally.done);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

// The counter reads, counted by the tracer making them: the specimen's and
// the BSE's tracers each begin with StartTracer. (The specimen's collisions
// take the table's formulas on these numbers: the counts are what matter.)
struct CountingRandom {
  GasCounterRandom random;
  int tracer = 0;  // 0 the primary in the gas, 1 the specimen, 2 the BSE
  std::int64_t (&collisions)[3];

  double PrimaryFirstFlightLog() { return random.PrimaryFirstFlightLog(); }
  double FirstFlightLog() { return random.FirstFlightLog(); }
  mcphysics::CounterTriple CollisionTriple() {
    ++collisions[tracer];
    return random.CollisionTriple();
  }
  void StartTracer() { ++tracer; }
  void EndStep() {}
};

// Collisions per primary in each part of its way, as counters.
template <GasParameterStore (*MakeConditions)()>
void BM_Collisions(benchmark::State& state) {
  GasRun run = testing::PreparedRun(MakeConditions(), kSeed);
  CounterGasSink sink;
  std::int64_t collisions[3] = {0, 0, 0};
  std::uint64_t i = 0;
  for (auto _ : state) {
    CountingRandom random{{{kSeed, 0, i++}}, 0, collisions};
    TracePrimary(run, random, sink);
  }
  const auto per_primary = [&](std::int64_t count) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
  };
  state.counters["gas_down"] = per_primary(collisions[0]);
  state.counters["specimen"] = per_primary(collisions[1]);
  state.counters["bse_up"] = per_primary(collisions[2]);
  state.counters["bse_at_aperture"] = per_primary(run.tally.bse_at_aperture);
}

// The primaries' way down through the gas alone, one at a time on the counter generator.
template <GasParameterStore (*MakeConditions)()>
void BM_GasColumn(benchmark::State& state) {
  GasRun run = testing::PreparedRun(MakeConditions(), kSeed);
  CounterGasSink sink;
  std::uint64_t i = 0;
  for (auto _ : state) {
    GasCounterRandom random{{kSeed, 0, i++}};
    TracePrimaryInGas(run, random, sink);
  }
  state.SetItemsProcessed(state.iterations());
}

#define GAS_CASE(name, conditions)                                                                         \
  BENCHMARK(BM_PerCore<conditions, kTable>)->Name(name "/Table")->Unit(benchmark::kMillisecond);           \
  BENCHMARK(BM_PerCore<conditions, kCounterScalar>)->Name(name "/CounterScalar")->Unit(benchmark::kMillisecond); \
  BENCHMARK(BM_PerCore<conditions, kBatch>)->Name(name "/Batch")->Unit(benchmark::kMillisecond);           \
  BENCHMARK(BM_Collisions<conditions>)->Name(name "/Collisions");                                          \
  BENCHMARK(BM_GasColumn<conditions>)->Name(name "/GasColumn")

GAS_CASE("DefaultAirOnAl10kV", DefaultConditions);
GAS_CASE("DenseAirOnAu20kV", DenseGasOnGold);
GAS_CASE("LongDenseAirOnAl20kV", LongDenseColumn);

struct QuietObserver {
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
  void RunStarted(const GasRun&) {}
  void PrimaryFinished(const GasRun&) {}
};

// A whole mcsim-like run of 10^6 default primaries on the batch path on
// state.range(0) threads.
void BM_BatchThreads(benchmark::State& state) {
  for (auto _ : state) {
    GasParameterStore params = DefaultConditions();
    params.run.n_text.Reset("1000000");
    params.ConvertTexts();
    GasRunMemory memory;
    GasRun run;
    QuietObserver observer;
    RunGasPathSimulation(params, memory, 640, 480, kSeed, run, observer,
                         {.counter = true, .threads = static_cast<int>(state.range(0)), .batch = true});
    benchmark::DoNotOptimize(run.tally.done);
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}

void ThreadCounts(benchmark::internal::Benchmark* b) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int n = 1; n < cores; n *= 2) b->Arg(n);
  b->Arg(cores);
}
BENCHMARK(BM_BatchThreads)
    ->Name("DefaultAirOnAl10kV/BatchThreads")
    ->Apply(ThreadCounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
