// A whole FOILMC run: the region depth, the layout, the seeded random table
// and the requested trajectories, with the restart when a trajectory leaves
// the plot and the interruption by the Escape key. The window and mcsim
// differ only in the observer that sees it happen.
#pragma once

#include <cstdint>

#include "simcore/attempt_loop.h"
#include "simcore/counter_attempts.h"
#include "simcore/generator.h"
#include "simcore/run_memory.h"
#include "simcore/substrate_depth.h"
#include "singlescatter/engine/foil_lanes.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"

namespace foilmc {

using simcore::RunMemory;
using simcore::SimulationResult;

// Runs params.n trajectories (fewer when interrupted) through the converted
// parameters in `params`, laid out for a client of width x height, with the
// random numbers of `generator` (in SIMD lanes where it asks for the batch
// path); a restart deepens a bulk plot by half and replays a foil unchanged.
// Afterwards `run` holds the tallies and the layout of the last attempt, N
// the number of trajectories completed, and `memory` the region depth of
// this run.
template <simcore::RunObserver<FoilRun> Observer>
SimulationResult RunFoilSimulation(FoilParameterStore& params, RunMemory& memory, int width, int height,
                                   FoilRun& run, Observer& observer, const simcore::Generator& generator = {}) {
  double region_depth = 0;
  const auto start_attempt = [&](int attempt, std::uint16_t seed) {
    // A foil keeps its thickness, so its physics and its plot stay as entered.
    region_depth = params.bulk_mode ? simcore::AttemptDepth(attempt, region_depth, memory, params.eo, params.rho)
                                    : params.thickness;
    const FoilPlotGeometry geometry =
        ComputeFoilPlotGeometry(width, height, params.bulk_mode, params.thickness, region_depth);
    ResetFoilRun(run, params, region_depth, geometry, seed);
  };
  const SimulationResult result = [&] {
    if (!generator.counter)
      return simcore::RunAttempts(run, observer, params.n, start_attempt,
                                  [](auto& r, auto& k) { return RunSingleScatteringTrajectory(r, k); });
    if (generator.batch)
      return simcore::RunCounterBlockAttempts(
          run, observer, params.n, generator, start_attempt,
          [lanes = generator.lanes](FoilRun& r, std::uint32_t seed, std::int64_t first, std::int64_t end,
                                    const simcore::BlockControl& control) {
            return RunFoilLaneBlock(r, seed, first, end, lanes, control);
          });
    return simcore::RunCounterAttempts(
        run, observer, params.n, generator, start_attempt,
        [](auto& r, auto& random, auto& k) { return RunSingleScatteringTrajectory(r, random, k); });
  }();

  if (result.interrupted) params.RecordCompletedTrajectories(run.tally.done);
  memory.EndRun(params.eo, region_depth);
  params.name_shown = params.from_library;
  params.from_library = false;
  return result;
}

}  // namespace foilmc
