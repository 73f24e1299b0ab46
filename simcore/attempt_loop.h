// The attempts of a run that restarts at a deeper scale when a trajectory
// leaves the plot: the observer that sees them, the sink the run hands the
// engine, and the loops over the attempts and over an attempt's trajectories.
// Segments and key polls go to the observer, and the engine's out-of-plot
// question is answered from the observer's restart choice: Yes abandons the
// attempt so it restarts with a deeper plot; No draws on and stops asking for
// the rest of the run.
#pragma once

#include <concepts>
#include <cstdint>

#include "simcore/run_memory.h"
#include "simcore/trajectory_sink.h"

namespace simcore {

// Sees every attempt of a run of type Run:
//   DrawSegment(segment), PollEscape()  as for a TrajectorySink
//   AttemptSeed()          the random seed of the next attempt
//   AttemptStarted(run)    the layout is computed and the tallies are zero
//   AskRestart()           a segment leaves the plot: true restarts the run,
//                          false draws on and stops asking
//   TrajectoryFinished(run)
template <class O, class Run>
concept RunObserver = requires(O observer, const Run& run, const Segment& segment) {
  { observer.DrawSegment(segment) };
  { observer.PollEscape() } -> std::same_as<bool>;
  { observer.AttemptSeed() } -> std::convertible_to<std::uint16_t>;
  { observer.AttemptStarted(run) };
  { observer.AskRestart() } -> std::same_as<bool>;
  { observer.TrajectoryFinished(run) };
};

template <class Observer, class Run>
struct RestartQuestionSink {
  Observer& observer;
  Run& run;
  // 0 first attempt, 1 restarted, 2 declined (no more checks).
  int restart_state = 0;
  bool restart_requested = false;

  void DrawSegment(const Segment& segment) { observer.DrawSegment(segment); }
  bool PollEscape() { return observer.PollEscape(); }
  OutOfPlotAnswer OutOfPlot() {
    if (observer.AskRestart()) {
      restart_state = 1;
      restart_requested = true;
      return OutOfPlotAnswer::kAbandon;
    }
    restart_state = 2;
    run.scale_check = false;
    return OutOfPlotAnswer::kDraw;
  }
};

// The trajectories of one attempt: run until `count` are done, the sink has
// abandoned the attempt for a restart, or a poll read Escape (then true).
template <class Run, class Sink, class Observer, class Trajectory>
bool RunAttemptTrajectories(Run& run, Sink& sink, Observer& observer, std::int32_t count, Trajectory trajectory) {
  sink.restart_requested = false;
  while (run.tally.done < count) {
    if (trajectory(run, sink) == TrajectoryOutcome::kAbandoned) return false;
    observer.TrajectoryFinished(run);
    if (run.escape_pressed) return true;
  }
  return false;
}

// The attempts of a run of `count` trajectories: `start_attempt(attempt,
// seed)` resets `run` for attempt 1, 2, ... from the observer's seed, and
// `trajectory(run, sink)` runs one trajectory, until an attempt ends without
// a restart. Afterwards `run` holds the last attempt.
template <class Run, RunObserver<Run> Observer, class StartAttempt, class Trajectory>
SimulationResult RunAttempts(Run& run, Observer& observer, std::int32_t count, StartAttempt start_attempt,
                             Trajectory trajectory) {
  RestartQuestionSink<Observer, Run> sink{observer, run};
  SimulationResult result;
  for (;;) {
    ++result.attempts;
    start_attempt(result.attempts, observer.AttemptSeed());
    run.scale_check = sink.restart_state < 2;
    observer.AttemptStarted(run);
    result.interrupted = RunAttemptTrajectories(run, sink, observer, count, trajectory);
    if (!sink.restart_requested) return result;
  }
}

}  // namespace simcore
