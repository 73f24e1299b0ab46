// Throughput of the gas-path engine: primaries (each with its specimen part
// and BSE) and drawn segments per second, for the default air column over
// aluminium and for a dense column over gold, with a sink that only counts
// segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include "bench/segment_sinks.h"
#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/tests/gas_test_runs.h"
#include "simcore/testing/bulk_element.h"

namespace {

using namespace mcbench;
using namespace vapormc;

// The defaults: 10 kV through 2 Torr of air over 20 mm onto aluminium.
GasParameterStore DefaultConditions() { return testing::Conditions("10", "2", "20"); }

// 20 kV through 10 Torr of air over 10 mm onto gold.
GasParameterStore DenseGasOnGold() {
  GasParameterStore params;
  params.run.eo_text.Reset("20");
  params.gas.p_text.Reset("10");
  params.gas.l_text.Reset("10");
  simcore::testing::SetElement(params.specimen, simcore::testing::kGold);
  params.ConvertTexts();
  return params;
}

// One primary per iteration, booked as the run loop books it; the run state
// carries over between iterations.
template <class Sink, GasParameterStore (*MakeConditions)()>
void BM_Primary(benchmark::State& state) {
  const GasParameterStore params = MakeConditions();
  GasRun run = testing::PreparedRun(params, kSeed);
  Sink sink;
  for (auto _ : state) {
    testing::RunPrimary(run, sink);
    sink.EndTrajectory();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      run = testing::PreparedRun(params, kSeed);
      state.ResumeTiming();
    }
  }
  ReportSegments(state, sink.segments);
}

BENCHMARK(BM_Primary<CountingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Counting");
BENCHMARK(BM_Primary<CountingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Counting");
BENCHMARK(BM_Primary<RecordingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Recording");
BENCHMARK(BM_Primary<RecordingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Recording");

}  // namespace
