// A whole LAYERMC run: the substrate depth, the layout, the seeded random
// table and the requested trajectories, with the restart at a deeper scale
// when a trajectory leaves the plot and the interruption by the Escape key.
// The window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <cstdint>

#include "multilayer/engine/layer_lanes.h"
#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "multilayer/engine/trajectory.h"
#include "simcore/attempt_loop.h"
#include "simcore/counter_attempts.h"
#include "simcore/generator.h"
#include "simcore/run_memory.h"
#include "simcore/substrate_depth.h"

namespace layermc {

using simcore::RunMemory;
using simcore::SimulationResult;

// What a run leaves for its caller to apply to its store and memory.
struct LayerRunResult {
  bool interrupted = false;    // stopped by the Escape key
  int attempts = 0;            // 1, plus one for each restart
  std::int64_t completed = 0;  // trajectories finished in the last attempt
  double substrate_depth = 0;  // the plotted substrate depth of the last attempt, angstrom
  RunMemory memory;            // what the next run starts from
};

// Runs params.run.tn trajectories (fewer when interrupted) through the
// converted parameters in `params`, laid out for a client of width x height,
// starting from `memory`, with the random numbers of `generator`; a restart
// deepens the substrate by half. Afterwards `run` holds the tallies and the
// layout of the last attempt.
template <simcore::RunObserver<LayerRun> Observer>
LayerRunResult RunLayerSimulation(const ParameterStore& params, const RunMemory& memory, int width, int height,
                                  LayerRun& run, Observer& observer, const simcore::Generator& generator = {}) {
  const int ln = params.run.ln;
  // The attempts vary the substrate's depth on a copy of the parameters.
  ParameterStore attempt = params;
  double& depth = attempt.layers[ln].thickness;
  const auto start_attempt = [&](int n, std::uint16_t seed) {
    depth = simcore::AttemptDepth(n, depth, memory, params.run.eo, params.layers[ln].rho);
    ResetRun(run, attempt, ComputePlotGeometry(width, height, attempt), seed);
  };
  const auto outcome = [&] {
    if (!generator.counter)
      return simcore::RunAttempts(run, observer, params.run.tn, start_attempt,
                                  [](auto& r, auto& k) { return RunTrajectory(r, k); });
    if (generator.batch)
      return simcore::RunCounterBlockAttempts(
          run, observer, params.run.tn, generator, start_attempt,
          [lanes = generator.lanes](LayerRun& r, std::uint32_t seed, std::int64_t first, std::int64_t end,
                                    const simcore::BlockControl& control) {
            return RunLaneBlock(r, seed, first, end, lanes, control);
          });
    return simcore::RunCounterAttempts(run, observer, params.run.tn, generator, start_attempt,
                                       [](auto& r, auto& random, auto& k) { return RunTrajectory(r, random, k); });
  }();

  LayerRunResult result{outcome.interrupted, outcome.attempts, run.tally.done, depth, memory};
  result.memory.EndRun(params.run.eo, depth);
  return result;
}

// The caller's side: an interrupted run keeps the count of trajectories
// completed, the substrate slot the depth plotted, and the memory the scale.
void ApplyRunResult(const LayerRunResult& result, ParameterStore& params, RunMemory& memory);

}  // namespace layermc
