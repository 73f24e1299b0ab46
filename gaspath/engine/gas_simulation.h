// A whole VAPORMC run: the layout, the seeded random table and the requested
// primaries, each through the gas, the specimen and back up as a BSE, with
// the booking at the aperture plane and the interruption by the Escape key.
// The window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <concepts>
#include <cstdint>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_tracers.h"
#include "simcore/run_memory.h"

namespace vapormc {

// Sees the run: the GasSink calls as the tracers make them, and
//   RunStarted(run)       the layout is computed and the tallies are zero
//   PrimaryFinished(run)  a primary and its BSE are done and booked
template <class O>
concept GasRunObserver = GasSink<O> && requires(O observer, const GasRun& run) {
  { observer.RunStarted(run) };
  { observer.PrimaryFinished(run) };
};

// A gas-path run never restarts: it is one attempt.
using simcore::SimulationResult;

// Runs params.run.n primaries (fewer when interrupted) with the converted
// numbers of `params`, laid out for a client of width x height, from `seed`.
// Afterwards `run` holds the tallies, the store's N is the number completed,
// and `memory` holds this run's scale and whether its specimen came from the
// library.
template <GasRunObserver Observer>
SimulationResult RunGasPathSimulation(GasParameterStore& params, GasRunMemory& memory, int width, int height,
                                      std::uint16_t seed, GasRun& run, Observer& observer) {
  PrepareGasRun(run, params, memory, width, height, seed);
  observer.RunStarted(run);
  SimulationResult result;
  result.attempts = 1;
  while (run.tally.done < params.run.n) {
    const std::int32_t bse_before = run.tally.bse_at_aperture;
    if (TracePrimaryInGas(run, observer)) TraceSpecimen(run, observer, run.handover.e);
    if (run.tally.bse_at_aperture != bse_before) BookBseIntoHistograms(run.tally);
    observer.PrimaryFinished(run);
    if (run.escape_pressed) {
      result.interrupted = true;
      break;
    }
  }
  if (result.interrupted) params.RecordCompletedPrimaries(run.tally.done);
  if (!memory.same_scale) {
    memory.previous_l_a = run.constants.l_a;
    memory.previous_f = params.run.f;
  }
  memory.EndRun(params.run.eo, run.bulk_depth);
  memory.shown_name = params.specimen.from_library;
  params.specimen.from_library = false;
  return result;
}

}  // namespace vapormc
