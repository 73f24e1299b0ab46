// The sink a run hands the engine: segments and key polls go to the run's
// observer, and the engine's out-of-plot question is answered from the
// observer's restart choice. Yes abandons the attempt so it restarts with a
// deeper plot; No draws on and stops asking for the rest of the run.
#pragma once

#include "multilayer/engine/trajectory.h"

namespace layermc {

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

}  // namespace layermc
