// Throughput of the gas-path engine: primaries (each with its specimen part
// and BSE) and drawn segments per second, for the default air column over
// aluminium and for a dense column over gold, with a sink that only counts
// segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/segment_sinks.h"
#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_tracers.h"

namespace {

using namespace mcbench;
using namespace vapormc;

GasParameterStore DefaultConditions() {
  GasParameterStore params;
  params.ConvertTexts();
  return params;
}

// 20 kV through 10 Torr of air over 10 mm onto gold.
GasParameterStore DenseGasOnGold() {
  GasParameterStore params;
  params.run.eo_text.Reset("20");
  params.gas.p_text.Reset("10");
  params.gas.l_text.Reset("10");
  params.specimen.z_text.Reset("79");
  params.specimen.w_text.Reset("196.97");
  params.specimen.rho_text.Reset("19.3");
  params.ConvertTexts();
  return params;
}

// One primary per iteration, booked as the run loop books it; the run state
// carries over between iterations.
template <class Sink, GasParameterStore (*MakeConditions)()>
void BM_Primary(benchmark::State& state) {
  GasParameterStore params = MakeConditions();
  GasRun run;
  PrepareGasRun(run, params, GasRunMemory{}, 640, 480, kSeed);
  Sink sink;
  for (auto _ : state) {
    const std::int32_t before = run.tally.bse_at_aperture;
    if (TracePrimaryInGas(run, sink)) TraceSpecimen(run, sink, run.handover.e);
    if (run.tally.bse_at_aperture != before) BookBseIntoHistograms(run.tally);
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      PrepareGasRun(run, params, GasRunMemory{}, 640, 480, kSeed);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.Segments());
}

BENCHMARK(BM_Primary<CountingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Counting");
BENCHMARK(BM_Primary<CountingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Counting");
BENCHMARK(BM_Primary<RecordingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Recording");
BENCHMARK(BM_Primary<RecordingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Recording");

}  // namespace
