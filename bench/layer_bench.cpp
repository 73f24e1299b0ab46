// Throughput of the multilayer engine: trajectories and drawn segments per
// second on the default specimen and on bulk gold, with a sink that only
// counts segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "multilayer/engine/trajectory.h"

namespace {

using namespace layermc;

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

// Converted parameters with the automatic substrate depth, and their plot layout.
struct Specimen {
  ParameterStore params;
  PlotGeometry geometry;
};

Specimen Prepare(ParameterStore params) {
  params.ConvertTexts();
  const int ln = params.run.ln;
  params.layers[ln].thickness = AutoSubstrateDepth(params.run.eo, params.layers[ln].rho);
  return {params, ComputePlotGeometry(640, 480, params)};
}

Specimen DefaultSpecimen() { return Prepare(ParameterStore{}); }

Specimen BulkGold() {
  ParameterStore params;
  params.run.eo_text.Reset("20");
  params.run.ln_text.Reset("1");
  for (int i = 0; i < 2; ++i) {
    params.layers[i].z_text.Reset("79");
    params.layers[i].w_text.Reset("196.967");
    params.layers[i].rho_text.Reset("19.3");
  }
  return Prepare(params);
}

void StartRun(LayerRun& run, const Specimen& specimen) {
  ResetRun(run, specimen.params, specimen.geometry, kSeed);
  run.scale_check = false;
}

template <class Sink>
std::int64_t SegmentsOf(const Sink& sink) {
  if constexpr (requires { sink.total; }) return sink.total;
  else return sink.segments;
}

// One trajectory per iteration; the run state carries over between iterations.
template <class Sink, Specimen (*MakeSpecimen)()>
void BM_Trajectory(benchmark::State& state) {
  const Specimen specimen = MakeSpecimen();
  LayerRun run;
  StartRun(run, specimen);
  Sink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunTrajectory(run, sink));
    if constexpr (requires { sink.EndTrajectory(); }) sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      StartRun(run, specimen);
      state.ResumeTiming();
    }
  }
  const auto segments = static_cast<double>(SegmentsOf(sink));
  state.SetItemsProcessed(state.iterations());
  state.counters["segments/s"] = benchmark::Counter(segments, benchmark::Counter::kIsRate);
  state.counters["segments/traj"] = segments / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Trajectory<CountingSink, DefaultSpecimen>)->Name("Default15kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, BulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, DefaultSpecimen>)->Name("Default15kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, BulkGold>)->Name("BulkAu20kV/Recording");

}  // namespace
