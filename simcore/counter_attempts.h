// The attempts of a restarting run on the counter generator. An attempt runs
// every trajectory in blocks on worker threads (see RunBlocks), trajectory i
// drawing from CounterRandom(seed, 0, i). The out-of-plot question is
// answered once per attempt: while the scale check is on, a trajectory that
// leaves the plot stops the attempt; Yes restarts at a deeper scale, No runs
// the same attempt again without the check. Whether an attempt restarts thus
// depends on whether any of its trajectories leaves the plot, not on which
// thread saw one first, and the result is a function of the inputs alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "physics/counter_random.h"
#include "simcore/attempt_loop.h"
#include "simcore/counter_blocks.h"
#include "simcore/generator.h"
#include "simcore/trajectory_sink.h"

namespace simcore {

// What a worker's trajectories report to: nothing is drawn, the
// interruption is polled between trajectories, and an out-of-plot segment
// abandons the trajectory (the attempt decides what follows).
struct CounterSink {
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  OutOfPlotAnswer OutOfPlot() { return OutOfPlotAnswer::kAbandon; }
};

// How a block of trajectories ended.
enum class BlockEnd { kDone, kStopped, kOutOfPlot };

// Asked by a block runner before each trajectory: false stops the block (the
// run was interrupted, or another block stopped the attempt).
struct BlockControl {
  bool (*keep_going)(void* context);
  void* context;
  bool KeepGoing() const { return keep_going(context); }
};

// A worker's block control: goes on until `stop` is set or the observer's
// interruption poll reads the key, which sets it.
template <class Observer>
struct StopOrEscape {
  Observer& observer;
  std::atomic<bool>& stop;

  BlockControl Control() {
    return {[](void* c) {
              StopOrEscape& x = *static_cast<StopOrEscape*>(c);
              if (x.stop.load(std::memory_order_relaxed)) return false;
              if (!x.observer.PollEscape()) return true;
              x.stop = true;
              return false;
            },
            this};
  }
};

// A worker thread's copy of the attempt's run, its tally zeroed per block;
// run_block(run, seed, first, end, control) runs trajectories [first, end)
// into run.tally.
template <class Run, class Observer, class RunBlockFn>
struct CounterWorker {
  Run run;
  Observer& observer;
  RunBlockFn run_block;
  std::uint32_t seed;
  std::atomic<bool>& out_of_plot;

  std::optional<decltype(Run::tally)> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>& stop) {
    StopOrEscape<Observer> context{observer, stop};
    const BlockControl control = context.Control();
    run.tally = {};
    switch (run_block(run, seed, first, end, control)) {
      case BlockEnd::kDone:
        return run.tally;
      case BlockEnd::kOutOfPlot:
        out_of_plot = true;
        stop = true;
        return std::nullopt;
      case BlockEnd::kStopped:
        break;
    }
    return std::nullopt;
  }
};

// The block runner of a trajectory function: trajectory(run, random, sink)
// for each index in turn, trajectory i drawing from CounterRandom(seed, 0, i).
template <class Trajectory>
auto OneByOne(Trajectory trajectory) {
  return [trajectory](auto& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
                      const BlockControl& control) {
    CounterSink sink;
    for (std::int64_t i = first; i < end; ++i) {
      if (!control.KeepGoing()) return BlockEnd::kStopped;
      mcphysics::CounterRandom random(seed, 0, static_cast<std::uint64_t>(i));
      if (trajectory(run, random, sink) == TrajectoryOutcome::kAbandoned) return BlockEnd::kOutOfPlot;
    }
    return BlockEnd::kDone;
  };
}

// RunAttempts for the counter generator on its threads and ranks: the same
// observer calls (PollEscape from the workers, between trajectories;
// TrajectoryFinished once per merged block, never two at once), the same
// start_attempt, and run_block(run, seed, first, end, control) for a block
// of trajectories (see CounterWorker). Run::tally needs Add(part) to merge a
// block. Over ranks, an attempt restarts when a trajectory of any rank left
// the plot, and `run` holds the merged tally at rank 0.
template <class Run, RunObserver<Run> Observer, class StartAttempt, class RunBlockFn>
SimulationResult RunCounterBlockAttempts(Run& run, Observer& observer, std::int64_t count, const Generator& generator,
                                         StartAttempt start_attempt, RunBlockFn run_block) {
  SimulationResult result;
  bool check = true;
  for (;;) {
    ++result.attempts;
    const std::uint16_t seed = observer.AttemptSeed();
    start_attempt(result.attempts, seed);
    bool restart = false;
    for (;;) {
      run.tally = {};
      run.scale_check = check;
      run.escape_pressed = false;
      observer.AttemptStarted(run);
      std::atomic<bool> stop{false};
      std::atomic<bool> out_of_plot{false};
      const Run prepared = run;
      const BlockRunResult blocks = RunBlocks(
          count, generator.threads, stop,
          [&] {
            return CounterWorker<Run, Observer, RunBlockFn>{prepared, observer, run_block, seed, out_of_plot};
          },
          [&](const auto& part, std::int64_t) {
            run.tally.Add(part);
            observer.TrajectoryFinished(run);
          },
          generator.ranks);
      if (generator.ranks != nullptr) out_of_plot = generator.ranks->AnyOf(out_of_plot);
      if (!out_of_plot) {
        result.interrupted = blocks.stopped;
        run.escape_pressed = blocks.stopped;
        break;
      }
      if (observer.AskRestart()) {
        restart = true;
        break;
      }
      check = false;
    }
    if (!restart) return result;
  }
}

// The same with trajectory(run, random, sink) for one trajectory at a time.
template <class Run, RunObserver<Run> Observer, class StartAttempt, class Trajectory>
SimulationResult RunCounterAttempts(Run& run, Observer& observer, std::int64_t count, const Generator& generator,
                                    StartAttempt start_attempt, Trajectory trajectory) {
  return RunCounterBlockAttempts(run, observer, count, generator, start_attempt, OneByOne(trajectory));
}

}  // namespace simcore
