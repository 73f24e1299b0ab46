// Sinks and ready-made runs shared by the gas-path engine's tests.
#pragma once

#include <cstdint>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_tracers.h"
#include "simcore/testing/trajectory_sinks.h"

namespace vapormc::testing {

using simcore::testing::CountingSink;
using simcore::testing::RecordingSink;

// The store with the gas and path changed; texts converted.
inline GasParameterStore Conditions(const char* eo, const char* p, const char* l) {
  GasParameterStore params;
  params.run.eo_text.Reset(eo);
  params.gas.p_text.Reset(p);
  params.gas.l_text.Reset(l);
  params.ConvertTexts();
  return params;
}

inline GasRun PreparedRun(GasParameterStore params, std::uint16_t seed, int width = 640, int height = 480) {
  GasRun run;
  PrepareGasRun(run, params, GasRunMemory{}, width, height, seed);
  return run;
}

// One primary with its specimen part and BSE, booked as the run loop does.
template <class Sink>
void RunPrimary(GasRun& run, Sink& sink) {
  const std::int32_t before = run.tally.bse_at_aperture;
  if (TracePrimaryInGas(run, sink)) TraceSpecimen(run, sink, run.handover.e);
  if (run.tally.bse_at_aperture != before) BookBseIntoHistograms(run.tally);
}

}  // namespace vapormc::testing
