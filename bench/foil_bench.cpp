// Throughput of the single-scattering engine: trajectories and drawn segments
// per second through the default foil and through bulk gold, with a sink that
// only counts segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/segment_sinks.h"
#include "simcore/substrate_depth.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"

namespace {

using namespace mcbench;
using namespace foilmc;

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
  const double depth = params.bulk_mode ? simcore::AutoSubstrateDepth(params.eo, params.rho) : params.thickness;
  ResetFoilRun(run, params, depth, ComputeFoilPlotGeometry(640, 480, params.bulk_mode, params.thickness, depth),
               kSeed);
  run.scale_check = false;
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
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      StartRun(run, params);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.Segments());
}

BENCHMARK(BM_Trajectory<CountingSink, DefaultFoil>)->Name("Foil500AAl10kV/Counting");
BENCHMARK(BM_Trajectory<CountingSink, BulkGold>)->Name("BulkAu20kV/Counting");
BENCHMARK(BM_Trajectory<RecordingSink, DefaultFoil>)->Name("Foil500AAl10kV/Recording");
BENCHMARK(BM_Trajectory<RecordingSink, BulkGold>)->Name("BulkAu20kV/Recording");

}  // namespace
