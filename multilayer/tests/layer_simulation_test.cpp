/*
 * Drives whole simulations through an observer that follows a script, and checks what they leave
 * in the run, the result and the observer's own records. RunLayerSimulation only reads the store
 * and the memory; ApplyRunResult afterwards writes the outcome into both. The tests look at values
 * before or after that second call on purpose, to keep the two roles apart. Plot size selects the
 * path: 640 by 480 for undisturbed runs, the narrow plot to bring up the restart question.
 */
#include "multilayer/engine/layer_simulation.h"

#include <gtest/gtest.h>

#include <vector>

namespace layermc {
namespace {

// Answers the restart question from a script and presses Escape when told.
struct ScriptedObserver {
  std::vector<bool> restart_answers;  // then "No"
  int escape_after_done = -1;         // polls read Escape once this many trajectories are done
  std::uint16_t seed = 500;

  std::vector<double> attempt_depths;
  int questions = 0;
  int finished = 0;
  // Set at each attempt's start and not owned; it lets PollEscape read the live tally while the
  // run is going.
  const LayerRun* run = nullptr;

  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const LayerRun& r) {
    run = &r;
    // Slot ln is the substrate, below films 0 to ln - 1, so this records the depth chosen for each
    // attempt.
    attempt_depths.push_back(r.thick[r.ln]);
    EXPECT_EQ(r.tally.done, 0);
  }
  void DrawSegment(const Segment&) {}
  // The sign test comes first, so a script without Escape never touches the run pointer.
  bool PollEscape() { return escape_after_done >= 0 && run->tally.done >= escape_after_done; }
  bool AskRestart() {
    // The count goes up even when the script has run out, so the final "No" is counted as a
    // question too.
    const std::size_t i = static_cast<std::size_t>(questions++);
    return i < restart_answers.size() && restart_answers[i];
  }
  void TrajectoryFinished(const LayerRun&) { ++finished; }
};

// A plot so narrow that the first trajectories leave it sideways.
constexpr int kNarrow = 60;
constexpr int kTall = 600;

// A store with its default texts turned into numbers, as the simulation expects them.
ParameterStore Converted() {
  ParameterStore params;
  params.ConvertTexts();
  return params;
}

TEST(LayerSimulation, RunsTheRequestedTrajectoriesAndRemembersTheScale) {
  ParameterStore params = Converted();
  RunMemory memory;
  LayerRun run;
  ScriptedObserver observer;
  const LayerRunResult result = RunLayerSimulation(params, memory, 640, 480, run, observer);
  ApplyRunResult(result, params, memory);
  EXPECT_FALSE(result.interrupted);
  EXPECT_EQ(result.attempts, 1);
  EXPECT_EQ(run.tally.done, 199);
  EXPECT_EQ(observer.finished, 199);
  // The default beam is 15 kV and the default substrate is silicon of density 2.34, hence the
  // arguments.
  EXPECT_DOUBLE_EQ(observer.attempt_depths.at(0), simcore::AutoSubstrateDepth(15, 2.34));
  EXPECT_EQ(memory.previous_e0, 15);
  EXPECT_DOUBLE_EQ(memory.previous_depth, simcore::AutoSubstrateDepth(15, 2.34));
  EXPECT_DOUBLE_EQ(params.layers[3].thickness, simcore::AutoSubstrateDepth(15, 2.34));
  EXPECT_EQ(params.run.tn, 199) << "a completed run keeps its count";
  EXPECT_EQ(params.layers[0].label_thickness, 1500);
}

TEST(LayerSimulation, SameScaleReusesThePreviousDepthAndKeepsTheMemory) {
  ParameterStore params = Converted();
  // Differs from the remembered 20 on purpose: the checks below then show that a same-scale run
  // leaves the remembered energy alone instead of storing its own.
  params.run.eo = 10;
  RunMemory memory{20, 55555, true};
  LayerRun run;
  ScriptedObserver observer;
  ApplyRunResult(RunLayerSimulation(params, memory, 640, 480, run, observer), params, memory);
  EXPECT_EQ(observer.attempt_depths.at(0), 55555);
  EXPECT_EQ(memory.previous_e0, 20);
  EXPECT_EQ(memory.previous_depth, 55555);
  // The request holds for one run only; the next has to ask for the same scale again.
  EXPECT_FALSE(memory.same_scale);
}

TEST(LayerSimulation, TwoRestartsMakeTheSubstrate2Point25TimesDeeper) {
  ParameterStore params = Converted();
  RunMemory memory;
  LayerRun run;
  ScriptedObserver observer;
  // Two times Yes, then the script is empty and the third question gets No. Each Yes multiplies
  // the depth by 1.5, so the attempts use 1, 1.5 and 2.25 times the automatic depth.
  observer.restart_answers = {true, true};
  const LayerRunResult result = RunLayerSimulation(params, memory, kNarrow, kTall, run, observer);
  ASSERT_EQ(result.attempts, 3);
  const double automatic = simcore::AutoSubstrateDepth(15, 2.34);
  EXPECT_DOUBLE_EQ(observer.attempt_depths[1], automatic * 1.5);
  EXPECT_DOUBLE_EQ(observer.attempt_depths[2], automatic * 2.25);
  EXPECT_EQ(observer.questions, 3) << "asked again after each restart, until declined";
  EXPECT_EQ(run.tally.done, 199) << "the tallies start afresh in each attempt";
  // Cleared by the declined third question, not by the restarts.
  EXPECT_FALSE(run.scale_check);
  EXPECT_DOUBLE_EQ(result.memory.previous_depth, automatic * 2.25);
  EXPECT_DOUBLE_EQ(result.substrate_depth, automatic * 2.25);
  EXPECT_EQ(memory.previous_depth, 0) << "the caller's memory is only read";
}

TEST(LayerSimulation, DecliningTheRestartAsksNoMore) {
  ParameterStore params = Converted();
  RunMemory memory;
  LayerRun run;
  ScriptedObserver observer;
  const LayerRunResult result = RunLayerSimulation(params, memory, kNarrow, kTall, run, observer);
  EXPECT_EQ(result.attempts, 1);
  EXPECT_EQ(observer.questions, 1);
  EXPECT_EQ(run.tally.done, 199);
}

TEST(LayerSimulation, EscapeStopsAtTheEndOfTheCurrentTrajectory) {
  ParameterStore params = Converted();
  RunMemory memory;
  LayerRun run;
  ScriptedObserver observer;
  // Polls happen inside a trajectory, when it is not yet in the tally, so a count of 50 means the
  // 51st is under way.
  observer.escape_after_done = 50;  // pressed while the 51st is computed
  const LayerRunResult result = RunLayerSimulation(params, memory, 640, 480, run, observer);
  EXPECT_TRUE(result.interrupted);
  EXPECT_EQ(params.run.tn, 199) << "the store is only read";
  ApplyRunResult(result, params, memory);
  // The 51st ends at once if it is transmitted in its first flight, before
  // any poll; then the poll of the 52nd stops the run.
  EXPECT_GE(run.tally.done, 51);
  EXPECT_LE(run.tally.done, 52);
  // After an interruption the number and its text both become the completed count, so a header
  // made from them tells what was really run.
  EXPECT_EQ(params.run.tn, run.tally.done);
  EXPECT_EQ(params.run.tn_text.text.View(), std::to_string(run.tally.done));
}

}  // namespace
}  // namespace layermc
