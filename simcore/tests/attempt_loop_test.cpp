/*
 * Drives RunAttempts with a fake five-trajectory run and a scripted observer, so restarts,
 * refusals and Escape can be checked without any physics. RunFive wires the two together: its
 * start callback resets the run for each attempt, and FakeTrajectory advances the tally that the
 * tests then compare with the observer's counters.
 */
#include "simcore/attempt_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace simcore {
namespace {

struct FakeRun {
  struct {
    std::int32_t done = 0;
  } tally;
  bool scale_check = true;
  bool escape_pressed = false;
};

// Every trajectory ends absorbed; the third of an attempt leaves the plot
// while the scale check is on, and each one polls the Escape key.
TrajectoryOutcome FakeTrajectory(FakeRun& run, auto& sink) {
  // The sink is asked only when both earlier conditions hold. An abandoned trajectory returns
  // before the poll and the increment, so done stays at 2.
  if (run.tally.done == 2 && run.scale_check && sink.OutOfPlot() == OutOfPlotAnswer::kAbandon)
    return TrajectoryOutcome::kAbandoned;
  // Polled before the count goes up, so the trajectory that reads Escape is still tallied.
  run.escape_pressed = sink.PollEscape();
  ++run.tally.done;
  return TrajectoryOutcome::kAbsorbed;
}

// Answers the restart question from a list (then No) and presses Escape at a given poll.
struct ScriptedObserver {
  std::vector<bool> answers;
  int escape_at_poll = 0;  // 1-based; 0 never
  int polls = 0, questions = 0, finished = 0;
  std::vector<int> attempts_started;

  void DrawSegment(const Segment&) {}
  bool PollEscape() { return ++polls == escape_at_poll; }
  std::uint16_t AttemptSeed() { return 7; }
  void AttemptStarted(const FakeRun&) {}
  bool AskRestart() {
    const auto i = static_cast<std::size_t>(questions++);
    return i < answers.size() && answers[i];
  }
  void TrajectoryFinished(const FakeRun&) { ++finished; }
};

SimulationResult RunFive(FakeRun& run, ScriptedObserver& observer) {
  static_assert(RunObserver<ScriptedObserver, FakeRun>);
  return RunAttempts(
      run, observer, 5,
      [&](int attempt, std::uint16_t seed) {
        EXPECT_EQ(seed, 7);
        observer.attempts_started.push_back(attempt);
        // Without this reset, done would still be 2 after a restart and the next attempt would ask
        // on its first trajectory.
        run.tally.done = 0;
        run.scale_check = true;
      },
      [](FakeRun& r, auto& sink) { return FakeTrajectory(r, sink); });
}

TEST(AttemptLoop, YesRestartsNoDrawsOnAndStopsAsking) {
  FakeRun run;
  ScriptedObserver observer;
  observer.answers = {true, true, false};
  const SimulationResult result = RunFive(run, observer);
  EXPECT_EQ(result.attempts, 3);
  EXPECT_FALSE(result.interrupted);
  EXPECT_EQ(observer.attempts_started, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(observer.questions, 3);
  EXPECT_FALSE(run.scale_check);
  EXPECT_EQ(run.tally.done, 5);
  // Two attempts finish two trajectories each before their third is abandoned; the last finishes
  // all five.
  EXPECT_EQ(observer.finished, 2 + 2 + 5);
}

TEST(AttemptLoop, NoInTheFirstAttemptRunsItToTheEnd) {
  FakeRun run;
  ScriptedObserver observer;
  EXPECT_EQ(RunFive(run, observer).attempts, 1);
  EXPECT_EQ(observer.questions, 1);
  EXPECT_EQ(run.tally.done, 5);
}

TEST(AttemptLoop, EscapeEndsTheRunAfterTheTrajectoryThatReadIt) {
  FakeRun run;
  ScriptedObserver observer;
  // The second poll comes in the second trajectory, before the third could raise the restart
  // question.
  observer.escape_at_poll = 2;
  const SimulationResult result = RunFive(run, observer);
  EXPECT_TRUE(result.interrupted);
  EXPECT_EQ(result.attempts, 1);
  EXPECT_EQ(run.tally.done, 2);
  EXPECT_EQ(observer.finished, 2);
}

}  // namespace
}  // namespace simcore
