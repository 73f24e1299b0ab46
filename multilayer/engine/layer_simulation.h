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

// What a run leaves for its caller to apply to its store and memory.
struct LayerRunResult {
  bool interrupted = false;    // stopped by the Escape key
  int attempts = 0;            // 1, plus one for each restart
  std::int32_t completed = 0;  // trajectories finished in the last attempt
  double substrate_depth = 0;  // the plotted substrate depth of the last attempt, angstrom
  RunMemory memory;            // what the next run starts from
};

// Runs params.run.tn trajectories (fewer when interrupted) through the
// converted parameters in `params`, laid out for a client of width x height,
// starting from `memory`. Afterwards `run` holds the tallies and the layout
// of the last attempt.
template <RunObserver Observer>
LayerRunResult RunLayerSimulation(const ParameterStore& params, const RunMemory& memory, int width, int height,
                                  LayerRun& run, Observer& observer) {
  simcore::RestartQuestionSink<Observer, LayerRun> sink{observer, run};

  const int ln = params.run.ln;
  // The attempts vary the substrate's depth on a copy of the parameters.
  ParameterStore attempt = params;
  double& depth = attempt.layers[ln].thickness;
  LayerRunResult result;
  for (;;) {
    ++result.attempts;
    if (result.attempts == 1) {
      depth = memory.same_scale ? memory.previous_depth
                                : simcore::AutoSubstrateDepth(params.run.eo, params.layers[ln].rho);
    } else {
      depth = simcore::RestartSubstrateDepth(depth);
    }
    ResetRun(run, attempt, ComputePlotGeometry(width, height, attempt), observer.AttemptSeed());
    run.scale_check = sink.restart_state < 2;
    observer.AttemptStarted(run);

    result.interrupted = simcore::RunAttemptTrajectories(run, sink, observer, params.run.tn,
                                                         [](auto& r, auto& k) { return RunTrajectory(r, k); });
    if (!sink.restart_requested) break;
  }

  result.completed = run.tally.done;
  result.substrate_depth = depth;
  result.memory = memory;
  if (!memory.same_scale) result.memory = {.previous_e0 = params.run.eo, .previous_depth = depth};
  result.memory.same_scale = false;
  return result;
}

// The caller's side: an interrupted run keeps the count of trajectories
// completed, the substrate slot the depth plotted, and the memory the scale.
void ApplyRunResult(const LayerRunResult& result, ParameterStore& params, RunMemory& memory);

}  // namespace layermc
