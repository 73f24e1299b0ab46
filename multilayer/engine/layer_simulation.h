// A whole LAYERMC run: the substrate depth, the layout, the seeded random
// table and the requested trajectories, with the restart at a deeper scale
// when a trajectory leaves the plot and the interruption by the Escape key.
// The window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <cstdint>

#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "multilayer/engine/trajectory.h"
#include "simcore/attempt_loop.h"
#include "simcore/run_memory.h"
#include "simcore/substrate_depth.h"

namespace layermc {

using simcore::RunMemory;
using simcore::SimulationResult;

// Runs params.run.tn trajectories (fewer when interrupted) through the
// converted parameters in `params`, laid out for a client of width x height;
// a restart deepens the substrate by half. Afterwards `run` holds the tallies
// and the layout of the last attempt, TN the number of trajectories
// completed, and `memory` the scale of this run.
template <simcore::RunObserver<LayerRun> Observer>
SimulationResult RunLayerSimulation(ParameterStore& params, RunMemory& memory, int width, int height,
                                    LayerRun& run, Observer& observer) {
  const int ln = params.run.ln;
  LayerParams& substrate = params.layers[ln];
  for (int i = 0; i < ln; ++i) params.layers[i].label_thickness = params.layers[i].thickness;
  const SimulationResult result = simcore::RunAttempts(
      run, observer, params.run.tn,
      [&](int attempt, std::uint16_t seed) {
        substrate.thickness = simcore::AttemptDepth(attempt, substrate.thickness, memory, params.run.eo, substrate.rho);
        ResetRun(run, params, ComputePlotGeometry(width, height, params), seed);
      },
      [](auto& r, auto& k) { return RunTrajectory(r, k); });

  if (result.interrupted) params.RecordCompletedTrajectories(run.tally.done);
  memory.EndRun(params.run.eo, substrate.thickness);
  params.ClearLibraryFlags();
  return result;
}

}  // namespace layermc
