// Throughput of the multilayer engine: trajectories and drawn segments per
// second on the default specimen and on bulk gold, with a sink that only
// counts segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/segment_sinks.h"
#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "simcore/substrate_depth.h"
#include "multilayer/engine/trajectory.h"

namespace {

using namespace mcbench;
using namespace layermc;

// Converted parameters with the automatic substrate depth, and their plot layout.
struct Specimen {
  ParameterStore params;
  PlotGeometry geometry;
};

Specimen Prepare(ParameterStore params) {
  params.ConvertTexts();
  const int ln = params.run.ln;
  params.layers[ln].thickness = simcore::AutoSubstrateDepth(params.run.eo, params.layers[ln].rho);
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

// One trajectory per iteration; the run state carries over between iterations.
template <class Sink, Specimen (*MakeSpecimen)()>
void BM_Trajectory(benchmark::State& state) {
  const Specimen specimen = MakeSpecimen();
  LayerRun run;
  StartRun(run, specimen);
  Sink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunTrajectory(run, sink));
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      StartRun(run, specimen);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.Segments());
}

BENCHMARK(BM_Trajectory<CountingSink, DefaultSpecimen>)->Name("Default15kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, BulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, DefaultSpecimen>)->Name("Default15kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, BulkGold>)->Name("BulkAu20kV/Recording");

}  // namespace
