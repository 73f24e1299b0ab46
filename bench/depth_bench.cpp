// Throughput of the depth-distribution engine: trajectories per second of the
// K line of silicon at 15 kV, the K line of copper at 20 kV and the L line of
// gold at 25 kV, with a sink that only counts photon dots.
#include <benchmark/benchmark.h>

#include <cstdint>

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

// One trajectory per iteration; the random table and the bins carry over.
template <const Case* C>
void BM_Trajectory(benchmark::State& state) {
  const DepthRunInput input{C->material, C->e0, 0, 1000};
  LineRecords lines{};
  lines[static_cast<int>(C->line)] = {true, C->edge};
  DepthRun run;
  PrepareDepthRun(run, input, lines, kSeed, 640, 480);
  StartLine(run, C->edge);
  CountingSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(RunDepthTrajectory(run, C->line, sink));
  state.SetItemsProcessed(state.iterations());
  state.counters["dots/traj"] = static_cast<double>(sink.dots) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Trajectory<&kSiliconK>)->Name("Si15kV_K/Counting");
BENCHMARK(BM_Trajectory<&kCopperK>)->Name("Cu20kV_K/Counting");
BENCHMARK(BM_Trajectory<&kGoldL>)->Name("Au25kV_L/Counting");

}  // namespace
