// Throughput of the depth-distribution engine: trajectories per second of the
// K line of silicon at 15 kV, the K line of copper at 20 kV and the L line of
// gold at 25 kV, with a sink that only counts photon dots; and on one core
// the table against the counter generator one trajectory at a time and the
// batch path, on the default run (K line of silicon at 10 kV) and the gold L
// line (bench/depth_batch.sh turns these into ratios).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "depthdist/engine/depth_lanes.h"
#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/depth_trajectory.h"

namespace {

using namespace depthmc;

constexpr std::uint16_t kSeed = 1234;

struct CountingSink {
  std::int64_t dots = 0;
  void PhotonDot(XrayLine, double, double) { ++dots; }
};

struct Case {
  mcphysics::Material material;
  double e0;
  XrayLine line;
  double edge;  // keV, as in the data files
};

const Case kSiliconK{{14, 28.0855, 2.33}, 15, XrayLine::kK, 1.8389};
const Case kCopperK{{29, 63.546, 8.96}, 20, XrayLine::kK, 8.9789};
const Case kGoldL{{79, 196.967, 19.32}, 25, XrayLine::kL, 11.9187};
const Case kDefaultK{{14, 28.0855, 2.34}, 10, XrayLine::kK, 1.8389};

DepthRun StartedRun(const Case& c) {
  const DepthRunInput input{c.material, c.e0, 0, 1000};
  LineRecords lines{};
  lines[static_cast<int>(c.line)] = {true, c.edge};
  DepthRun run;
  PrepareDepthRun(run, input, lines, kSeed, 640, 480);
  StartLine(run, c.edge);
  return run;
}

// One trajectory per iteration; the random table and the bins carry over.
template <const Case* C>
void BM_Trajectory(benchmark::State& state) {
  DepthRun run = StartedRun(*C);
  CountingSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(RunDepthTrajectory(run, C->line, sink));
  state.SetItemsProcessed(state.iterations());
  state.counters["dots/traj"] = static_cast<double>(sink.dots) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Trajectory<&kSiliconK>)->Name("Si15kV_K/Counting");
BENCHMARK(BM_Trajectory<&kCopperK>)->Name("Cu20kV_K/Counting");
BENCHMARK(BM_Trajectory<&kGoldL>)->Name("Au25kV_L/Counting");

enum Path { kTable, kCounterScalar, kBatch };

struct NoDots {
  void PhotonDot(XrayLine, double, double) {}
};

// 20000 trajectories per iteration on one thread, drawing nothing: the
// table's, the counter generator's one at a time, or the batch path's.
template <const Case* C, Path kPath>
void BM_PerCore(benchmark::State& state) {
  constexpr std::int64_t kCount = 20000;
  const DepthRun prepared = StartedRun(*C);
  const simcore::BlockControl go_on{[](void*) { return true; }, nullptr};
  NoDots sink;
  for (auto _ : state) {
    DepthRun run = prepared;
    if constexpr (kPath == kTable) {
      for (std::int64_t i = 0; i < kCount; ++i) RunDepthTrajectory(run, C->line, sink);
    } else if constexpr (kPath == kCounterScalar) {
      for (std::int64_t i = 0; i < kCount; ++i) {
        mcphysics::CounterRandom random{kSeed, static_cast<std::uint32_t>(C->line), static_cast<std::uint64_t>(i)};
        RunDepthCounterTrajectory(run, C->line, random, sink);
      }
    } else {
      RunDepthLaneBlock(run, C->line, kSeed, 0, kCount, 0, go_on);
    }
    benchmark::DoNotOptimize(run.bins);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_PerCore<&kDefaultK, kTable>)->Name("Default10kV_K/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kDefaultK, kCounterScalar>)->Name("Default10kV_K/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kDefaultK, kBatch>)->Name("Default10kV_K/Batch")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kGoldL, kTable>)->Name("Au25kV_L/Table")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kGoldL, kCounterScalar>)->Name("Au25kV_L/CounterScalar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCore<&kGoldL, kBatch>)->Name("Au25kV_L/Batch")->Unit(benchmark::kMillisecond);

}  // namespace
