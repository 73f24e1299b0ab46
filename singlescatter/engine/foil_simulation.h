// A whole FOILMC run: the region depth, the layout, the seeded random table
// and the requested trajectories, with the restart when a trajectory leaves
// the plot and the interruption by the Escape key. The window and mcsim
// differ only in the observer that sees it happen.
#pragma once

#include <concepts>
#include <cstdint>

#include "simcore/attempt_loop.h"
#include "simcore/run_memory.h"
#include "simcore/substrate_depth.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"

namespace foilmc {

using simcore::RunMemory;
using simcore::SimulationResult;

// Sees every attempt of a run:
//   DrawSegment(segment), PollEscape()  as for a TrajectorySink
//   AttemptSeed()          the random seed of the next attempt
//   AttemptStarted(run)    the layout is computed and the tallies are zero
//   AskRestart()           a segment leaves the plot: true restarts (a bulk
//                          plot 1.5 times deeper; a foil unchanged), false
//                          draws on and stops asking
//   TrajectoryFinished(run)
template <class O>
concept FoilRunObserver = requires(O observer, const FoilRun& run, const Segment& segment) {
  { observer.DrawSegment(segment) };
  { observer.PollEscape() } -> std::same_as<bool>;
  { observer.AttemptSeed() } -> std::convertible_to<std::uint16_t>;
  { observer.AttemptStarted(run) };
  { observer.AskRestart() } -> std::same_as<bool>;
  { observer.TrajectoryFinished(run) };
};

// Runs params.n trajectories (fewer when interrupted) through the converted
// parameters in `params`, laid out for a client of width x height. Afterwards
// `run` holds the tallies and the layout of the last attempt, N the number of
// trajectories completed, and `memory` the region depth of this run.
template <FoilRunObserver Observer>
SimulationResult RunFoilSimulation(FoilParameterStore& params, RunMemory& memory, int width, int height,
                                   FoilRun& run, Observer& observer) {
  simcore::RestartQuestionSink<Observer, FoilRun> sink{observer, run};

  SimulationResult result;
  double region_depth = 0;
  for (;;) {
    ++result.attempts;
    // A restart deepens a bulk plot; a foil keeps its thickness, so its
    // physics and its plot stay as entered.
    if (params.bulk_mode) {
      if (result.attempts == 1)
        region_depth = memory.same_scale ? memory.previous_depth : simcore::AutoSubstrateDepth(params.eo, params.rho);
      else
        region_depth = simcore::RestartSubstrateDepth(region_depth);
    } else {
      region_depth = params.thickness;
    }
    const FoilPlotGeometry geometry =
        ComputeFoilPlotGeometry(width, height, params.bulk_mode, params.thickness, region_depth);
    ResetFoilRun(run, params, region_depth, geometry, observer.AttemptSeed());
    run.scale_check = sink.restart_state < 2;
    observer.AttemptStarted(run);

    result.interrupted = simcore::RunAttemptTrajectories(run, sink, observer, params.n,
                                                 [](auto& r, auto& k) { return RunSingleScatteringTrajectory(r, k); });
    if (!sink.restart_requested) break;
  }

  if (result.interrupted) params.RecordCompletedTrajectories(run.tally.done);
  if (!memory.same_scale) {
    memory.previous_e0 = params.eo;
    memory.previous_depth = region_depth;
  }
  memory.same_scale = false;
  params.name_shown = params.from_library;
  params.from_library = false;
  return result;
}

}  // namespace foilmc
