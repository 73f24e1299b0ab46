#include "simcore/counter_attempts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace simcore {
namespace {

// A run whose trajectories leave the plot, while the scale check is on, with
// a chance that shrinks as the plot deepens attempt by attempt.
struct FakeRun {
  struct Tally {
    std::int64_t done = 0;
    std::int64_t sum_of_draws = 0;  // the first draw of each trajectory, in units of 2^-32
    void Add(const Tally& part) {
      done += part.done;
      sum_of_draws += part.sum_of_draws;
    }
  } tally;
  int depth = 0;
  bool scale_check = true;
  bool escape_pressed = false;
};

TrajectoryOutcome FakeTrajectory(FakeRun& run, mcphysics::CounterRandom& random, CounterSink& sink) {
  const double u = random.NextUniform();
  if (run.scale_check && u < 0.002 / run.depth && sink.OutOfPlot() == OutOfPlotAnswer::kAbandon)
    return TrajectoryOutcome::kAbandoned;
  ++run.tally.done;
  run.tally.sum_of_draws += static_cast<std::int64_t>(u * 4294967296.0);
  return TrajectoryOutcome::kAbsorbed;
}

// Answers the restart question from a list (then No); PollEscape may come
// from any worker thread.
struct ScriptedObserver {
  std::vector<bool> answers;
  int questions = 0;
  std::atomic<int> polls{0};
  int escape_at_poll = 0;  // 0: never

  void DrawSegment(const Segment&) {}
  bool PollEscape() { return ++polls == escape_at_poll; }
  std::uint16_t AttemptSeed() { return 7; }
  void AttemptStarted(const FakeRun&) {}
  bool AskRestart() {
    const auto i = static_cast<std::size_t>(questions++);
    return i < answers.size() && answers[i];
  }
  void TrajectoryFinished(const FakeRun&) {}
};

struct Outcome {
  SimulationResult result;
  FakeRun run;
  int questions = 0;
};

// `depth_scale` deepens every attempt's plot; escape_at_poll as for the observer.
Outcome RunFakeAttempts(std::vector<bool> answers, int threads, std::int64_t count = 20000, int depth_scale = 1,
                        int escape_at_poll = 0) {
  Outcome outcome;
  ScriptedObserver observer;
  observer.answers = std::move(answers);
  observer.escape_at_poll = escape_at_poll;
  outcome.result = RunCounterAttempts(
      outcome.run, observer, count, Generator{.counter = true, .threads = threads},
      [&](int attempt, std::uint16_t) {
        outcome.run.depth = attempt * depth_scale;
        outcome.run.scale_check = true;
      },
      [](FakeRun& r, auto& random, auto& sink) { return FakeTrajectory(r, random, sink); });
  outcome.questions = observer.questions;
  return outcome;
}

TEST(CounterAttempts, YesRestartsDeeperAndNoRunsTheAttemptAgainWithoutTheCheck) {
  for (const int threads : {1, 8}) {
    // Every attempt at these depths has trajectories that leave the plot.
    const Outcome yes_no = RunFakeAttempts({true, true, false}, threads);
    EXPECT_EQ(yes_no.result.attempts, 3) << threads;
    EXPECT_EQ(yes_no.questions, 3) << threads;
    EXPECT_FALSE(yes_no.run.scale_check) << threads;
    EXPECT_EQ(yes_no.run.tally.done, 20000) << threads;
    EXPECT_FALSE(yes_no.result.interrupted) << threads;

    const Outcome no = RunFakeAttempts({}, threads);
    EXPECT_EQ(no.result.attempts, 1) << threads;
    EXPECT_EQ(no.questions, 1) << threads;
    EXPECT_EQ(no.run.tally.done, 20000) << threads;
  }
}

TEST(CounterAttempts, TheResultIsTheSameOnAnyThreadCount) {
  const Outcome one = RunFakeAttempts({true, true}, 1);
  for (const int threads : {2, 5, 16}) {
    const Outcome many = RunFakeAttempts({true, true}, threads);
    EXPECT_EQ(many.result.attempts, one.result.attempts) << threads;
    EXPECT_EQ(many.run.tally.done, one.run.tally.done) << threads;
    EXPECT_EQ(many.run.tally.sum_of_draws, one.run.tally.sum_of_draws) << threads;
  }
}

TEST(CounterAttempts, AFewTrajectoriesThatStayInTheAttemptNeedNoQuestion) {
  // Two trajectories: neither draws below 0.002 for seed 7.
  const Outcome outcome = RunFakeAttempts({true}, 4, 2);
  EXPECT_EQ(outcome.result.attempts, 1);
  EXPECT_EQ(outcome.questions, 0);
  EXPECT_TRUE(outcome.run.scale_check);
  EXPECT_EQ(outcome.run.tally.done, 2);
}

TEST(CounterAttempts, AnInterruptionKeepsWholeBlocksFromTheFirstIndex) {
  // A plot deep enough that nothing leaves it; Escape at the 5500th poll.
  const Outcome stopped = RunFakeAttempts({}, 1, 20000, 1000000, 5500);
  EXPECT_TRUE(stopped.result.interrupted);
  EXPECT_EQ(stopped.run.tally.done, 5 * kBlockTrajectories);  // the block that saw Escape is dropped
  // The same as a run of that many trajectories.
  const Outcome shorter = RunFakeAttempts({}, 4, 5 * kBlockTrajectories, 1000000);
  EXPECT_FALSE(shorter.result.interrupted);
  EXPECT_EQ(stopped.run.tally.sum_of_draws, shorter.run.tally.sum_of_draws);
}

}  // namespace
}  // namespace simcore
