// Throughput of the single-scattering engine: trajectories and drawn segments
// per second through the default foil and through bulk gold, with a sink that
// only counts segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "multilayer/engine/plot_geometry.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"

namespace {

using namespace foilmc;

constexpr std::uint16_t kSeed = 1234;
// Restart the run long before the 32-bit tally could overflow.
constexpr std::int32_t kTallyLimit = 1 << 30;

struct CountingSink {
  std::int64_t segments = 0;
  void DrawSegment(const Segment&) { ++segments; }
  OutOfPlotAnswer OutOfPlot() { return OutOfPlotAnswer::kDraw; }
  bool PollEscape() { return false; }
};

struct RecordingSink {
  std::vector<Segment> segments;
  std::int64_t total = 0;
  RecordingSink() { segments.reserve(1 << 16); }
  void DrawSegment(const Segment& s) { segments.push_back(s); }
  OutOfPlotAnswer OutOfPlot() { return OutOfPlotAnswer::kDraw; }
  bool PollEscape() { return false; }
  // Keeps the capacity, so the timed loop does not allocate.
  void EndTrajectory() {
    total += static_cast<std::int64_t>(segments.size());
    segments.clear();
  }
};

FoilParameterStore DefaultFoil() {
  FoilParameterStore params;
  params.ConvertTexts();
  return params;
}

FoilParameterStore BulkGold() {
  FoilParameterStore params;
  params.eo_text.Reset("20");
  params.z_text.Reset("79");
  params.w_text.Reset("196.967");
  params.rho_text.Reset("19.3");
  params.bulk_mode = true;
  params.ConvertTexts();
  return params;
}

// A first attempt laid out for 640 x 480, without out-of-plot checks.
void StartRun(FoilRun& run, const FoilParameterStore& params) {
  const double depth = params.bulk_mode ? layermc::AutoSubstrateDepth(params.eo, params.rho) : params.thickness;
  ResetFoilRun(run, params, depth, ComputeFoilPlotGeometry(640, 480, params.bulk_mode, params.thickness, depth),
               kSeed);
  run.scale_check = false;
}

template <class Sink>
std::int64_t SegmentsOf(const Sink& sink) {
  if constexpr (requires { sink.total; }) return sink.total;
  else return sink.segments;
}

// One trajectory per iteration; the run state carries over between iterations.
template <class Sink, FoilParameterStore (*MakeParams)()>
void BM_Trajectory(benchmark::State& state) {
  const FoilParameterStore params = MakeParams();
  FoilRun run;
  StartRun(run, params);
  Sink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSingleScatteringTrajectory(run, sink));
    if constexpr (requires { sink.EndTrajectory(); }) sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      StartRun(run, params);
      state.ResumeTiming();
    }
  }
  const auto segments = static_cast<double>(SegmentsOf(sink));
  state.SetItemsProcessed(state.iterations());
  state.counters["segments/s"] = benchmark::Counter(segments, benchmark::Counter::kIsRate);
  state.counters["segments/traj"] = segments / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Trajectory<CountingSink, DefaultFoil>)->Name("Foil500AAl10kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, BulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, DefaultFoil>)->Name("Foil500AAl10kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, BulkGold>)->Name("BulkAu20kV/Recording");

}  // namespace
