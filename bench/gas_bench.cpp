// Throughput of the gas-path engine: primaries (each with its specimen part
// and BSE) and drawn segments per second, for the default air column over
// aluminium and for a dense column over gold, with a sink that only counts
// segments and with one that records every segment.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_tracers.h"

namespace {

using namespace vapormc;

constexpr std::uint16_t kSeed = 1234;
// Restart the run long before a 32-bit tally could overflow.
constexpr std::int32_t kTallyLimit = 1 << 30;

struct CountingSink {
  std::int64_t segments = 0;
  void DrawSegment(const Segment&) { ++segments; }
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
};

struct RecordingSink {
  std::vector<Segment> segments;
  std::int64_t total = 0;
  RecordingSink() { segments.reserve(1 << 16); }
  void DrawSegment(const Segment& s) { segments.push_back(s); }
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
  // Keeps the capacity, so the timed loop does not allocate.
  void EndPrimary() {
    total += static_cast<std::int64_t>(segments.size());
    segments.clear();
  }
};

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

template <class Sink>
std::int64_t SegmentsOf(const Sink& sink) {
  if constexpr (requires { sink.total; }) return sink.total;
  else return sink.segments;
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
    if constexpr (requires { sink.EndPrimary(); }) sink.EndPrimary();
    if (run.tally.done >= kTallyLimit) {
      state.PauseTiming();
      PrepareGasRun(run, params, GasRunMemory{}, 640, 480, kSeed);
      state.ResumeTiming();
    }
  }
  const auto segments = static_cast<double>(SegmentsOf(sink));
  state.SetItemsProcessed(state.iterations());
  state.counters["segments/s"] = benchmark::Counter(segments, benchmark::Counter::kIsRate);
  state.counters["segments/traj"] = segments / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Primary<CountingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Counting");
BENCHMARK(BM_Primary<CountingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Counting");
BENCHMARK(BM_Primary<RecordingSink, DefaultConditions>)->Name("DefaultAirOnAl10kV/Recording");
BENCHMARK(BM_Primary<RecordingSink, DenseGasOnGold>)->Name("DenseAirOnAu20kV/Recording");

}  // namespace
