// A whole LAYERMC run: the substrate depth, the layout, the seeded random
// table and the requested trajectories, with the restart at a deeper scale
// when a trajectory leaves the plot and the interruption by the Escape key.
// The window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <concepts>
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

// Sees every attempt of a run:
//   DrawSegment(segment), PollEscape()  as for a TrajectorySink
//   AttemptSeed()          the random seed of the next attempt
//   AttemptStarted(run)    the layout is computed and the tallies are zero
//   AskRestart()           a segment leaves the plot: true restarts with a
//                          substrate 1.5 times deeper, false draws on and stops asking
//   TrajectoryFinished(run)
template <class O>
concept RunObserver = requires(O observer, const LayerRun& run, const Segment& segment) {
  { observer.DrawSegment(segment) };
  { observer.PollEscape() } -> std::same_as<bool>;
  { observer.AttemptSeed() } -> std::convertible_to<std::uint16_t>;
  { observer.AttemptStarted(run) };
  { observer.AskRestart() } -> std::same_as<bool>;
  { observer.TrajectoryFinished(run) };
};

// Runs params.run.tn trajectories (fewer when interrupted) through the
// converted parameters in `params`, laid out for a client of width x height.
// Afterwards `run` holds the tallies and the layout of the last attempt, TN
// the number of trajectories completed, and `memory` the scale of this run.
template <RunObserver Observer>
SimulationResult RunLayerSimulation(ParameterStore& params, RunMemory& memory, int width, int height,
                                    LayerRun& run, Observer& observer) {
  simcore::RestartQuestionSink<Observer, LayerRun> sink{observer, run};

  const int ln = params.run.ln;
  LayerParams& substrate = params.layers[ln];
  SimulationResult result;
  for (;;) {
    ++result.attempts;
    if (result.attempts == 1) {
      for (int i = 0; i < ln; ++i) params.layers[i].label_thickness = params.layers[i].thickness;
      substrate.thickness =
          memory.same_scale ? memory.previous_depth : simcore::AutoSubstrateDepth(params.run.eo, substrate.rho);
    } else {
      substrate.thickness = simcore::RestartSubstrateDepth(substrate.thickness);
    }
    ResetRun(run, params, ComputePlotGeometry(width, height, params), observer.AttemptSeed());
    run.scale_check = sink.restart_state < 2;
    observer.AttemptStarted(run);

    result.interrupted = simcore::RunAttemptTrajectories(run, sink, observer, params.run.tn,
                                                 [](auto& r, auto& k) { return RunTrajectory(r, k); });
    if (!sink.restart_requested) break;
  }

  if (result.interrupted) params.RecordCompletedTrajectories(run.tally.done);
  if (!memory.same_scale) {
    memory.previous_e0 = params.run.eo;
    memory.previous_depth = substrate.thickness;
  }
  memory.same_scale = false;
  params.ClearLibraryFlags();
  return result;
}

}  // namespace layermc
