// How mcsim watches a run that may restart at a deeper scale (a
// simcore::RunObserver of the run): one seed for every attempt (so the
// printed seed replays restarts too), the restart question answered from the
// options, progress on the terminal, Ctrl-C as the Escape key, and the
// window's picture when one is asked for.
#pragma once

#include <cstdint>

#include "batch/attempt_picture.h"
#include "batch/command_output.h"
#include "batch/run_progress.h"
#include "simcore/trajectory_sink.h"

namespace mcsim {

template <class Run>
struct RestartingObserver {
  // Restarting is the user's "Yes"; beyond this many restarts the answer
  // turns to "No", so that a run always ends.
  static constexpr int kMaxRestarts = 30;

  std::uint16_t seed;
  bool restart;
  const RunProgress& progress;
  std::int64_t total;
  AttemptPicture<Run>* picture = nullptr;
  int restarts = 0;

  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const Run& run) {
    if (picture) picture->AttemptStarted(run);
  }
  void DrawSegment(const simcore::Segment& segment) {
    if (picture) picture->DrawSegment(segment);
  }
  bool PollEscape() { return InterruptKey::Pressed(); }
  bool AskRestart() {
    if (picture) picture->AskingRestart();
    const bool yes = restart && restarts++ < kMaxRestarts;
    if (picture && !yes) picture->RestartDeclined();
    return yes;
  }
  void TrajectoryFinished(const Run& run) {
    Report(progress, run.tally.done, total);
    if (picture) picture->TrajectoryFinished(run);
  }
};

}  // namespace mcsim
