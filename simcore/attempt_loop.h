// The loop over the trajectories of one run attempt, and the sink a run
// hands the engine in it: segments and key polls go to the run's observer,
// and the engine's out-of-plot question is answered from the observer's
// restart choice. Yes abandons the attempt so it restarts with a deeper plot;
// No draws on and stops asking for the rest of the run.
#pragma once

#include <cstdint>

#include "simcore/trajectory_sink.h"

namespace simcore {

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

}  // namespace simcore
