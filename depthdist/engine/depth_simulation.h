// A whole DEPTHMC run, line by line, with its events and the Escape poll; the
// window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>

#include "depthdist/engine/depth_lanes.h"
#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/depth_trajectory.h"
#include "simcore/counter_blocks.h"
#include "simcore/generator.h"

namespace depthmc {

// Sees the run's events in this order:
//   DataRead()                        the data are read and a line can be excited
//   Geometry(geometry)                plot origin and scale
//   LineStart(line, planned)
//   PhotonDot(line, y, z) or          as for a PhotonSink or a TrajectoryDotsSink
//   PhotonDots(line, dots)
//   TrajectoryDone(done, planned_sum) done in the run, planned for the lines started
//   LineEnd(line, bins)               the line's smoothed, stored distribution
//   Interrupted()                     the stop request ended the run
//   RunEnd(run)
// PollEscape() is asked at the start of each trajectory: true when the key is
// down or was pressed since the last poll.
template <class O>
concept DepthObserver = DotSink<O> && requires(O observer, const DepthRun& run, const DepthGeometry& geometry,
                                                  XrayLine line, std::int64_t count, const DepthBins& bins) {
  { observer.PollEscape() } -> std::same_as<bool>;
  { observer.DataRead() };
  { observer.Geometry(geometry) };
  { observer.LineStart(line, count) };
  { observer.TrajectoryDone(count, count) };
  { observer.LineEnd(line, bins) };
  { observer.Interrupted() };
  { observer.RunEnd(run) };
};

enum class DepthRunStatus {
  kCompleted,
  kInterrupted,
  kNotExcitable,  // "Cannot excite X-rays!": nothing ran and `run` is unchanged
};

inline constexpr char kCannotExciteMessage[] = "Cannot excite X-rays!";

namespace detail {

// What a worker's trajectories report to: no photon dots are drawn.
struct NoPhotonDots {
  void PhotonDot(XrayLine, double, double) {}
};

// A block's share of a line: its distribution and its backscatters.
struct DepthBlock {
  DepthBins bins{};
  std::int64_t backscattered = 0;
};

// A worker thread's copy of the run at the start of a line; trajectory i of
// line l draws from CounterRandom(seed, l, i), in lanes when `generator`
// asks for the batch path.
template <class Observer>
struct DepthCounterWorker {
  DepthRun run;
  XrayLine line;
  Observer& observer;
  std::uint32_t seed;
  const simcore::Generator& generator;

  std::optional<DepthBlock> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>& stop) {
    run.bins = {};
    run.backscattered = 0;
    if (generator.batch) {
      struct Context {
        Observer& observer;
        std::atomic<bool>& stop;
      } context{observer, stop};
      const simcore::BlockControl control{[](void* c) {
                                            Context& x = *static_cast<Context*>(c);
                                            if (x.stop.load(std::memory_order_relaxed)) return false;
                                            if (!x.observer.PollEscape()) return true;
                                            x.stop = true;
                                            return false;
                                          },
                                          &context};
      if (!RunDepthLaneBlock(run, line, seed, first, end, generator.lanes, control)) return std::nullopt;
      return DepthBlock{run.bins, run.backscattered};
    }
    NoPhotonDots sink;
    for (std::int64_t i = first; i < end; ++i) {
      if (stop.load(std::memory_order_relaxed)) return std::nullopt;
      mcphysics::CounterRandom random{seed, static_cast<std::uint32_t>(line), static_cast<std::uint64_t>(i)};
      RunDepthCounterTrajectory(run, line, random, sink);
      if (observer.PollEscape()) stop = true;
    }
    return DepthBlock{run.bins, run.backscattered};
  }
};

// The trajectories of a started line on the counter generator, the blocks'
// distributions added in index order; true when interrupted.
template <class Observer>
bool RunCounterLine(DepthRun& run, XrayLine which, LineRecord& line, Observer& observer, std::uint16_t seed,
                    const simcore::Generator& generator) {
  std::atomic<bool> stop{false};
  const DepthRun prepared = run;
  const std::int64_t done_before = run.done;
  const simcore::BlockRunResult blocks = simcore::RunBlocks(
      line.planned, generator.threads, stop, [&] { return DepthCounterWorker<Observer>{prepared, which, observer, seed, generator}; },
      [&](const DepthBlock& block, std::int64_t completed) {
        for (int k = 0; k < kBins; ++k) run.bins[k] += block.bins[k];
        run.backscattered += block.backscattered;
        line.done = completed;
        run.done = done_before + completed;
        observer.TrajectoryDone(run.done, run.planned_sum);
      },
      generator.ranks);
  return blocks.stopped;
}

}  // namespace detail

// Runs `input` on element trunc(Z) with its edge and line energies `data`,
// laid out for a client of width x height, from `seed` with the random
// numbers of `generator`.
// Afterwards `run` holds the stored distributions and the tallies; a run that
// excites nothing leaves the previous run's state as it was.
template <DepthObserver Observer>
DepthRunStatus RunDepthSimulation(const DepthRunInput& input, const xraydata::EdgeAndLineData& data, int width,
                                  int height, std::uint16_t seed, DepthRun& run, Observer& observer,
                                  const simcore::Generator& generator = {}) {
  const LineRecords lines = PlanLines(static_cast<int>(input.specimen.z), input.e0, data);
  if (!AnyExcitable(lines)) return DepthRunStatus::kNotExcitable;
  observer.DataRead();
  PrepareDepthRun(run, input, lines, seed, width, height);
  observer.Geometry(run.geometry);

  bool stop = false;
  for (int l = 0; l < kLineCount && !stop; ++l) {
    const XrayLine which = static_cast<XrayLine>(l);
    LineRecord& line = run.lines[l];
    if (!line.considered) break;
    run.bins = {};
    if (line.ec == EDGE_NOT_EXCITED) continue;
    line.planned = PlannedCount(which, input.n);
    run.planned_sum += line.planned;
    observer.LineStart(which, line.planned);
    StartLine(run, line.ec);
    if (generator.counter) {
      stop = detail::RunCounterLine(run, which, line, observer, seed, generator);
    } else {
      while (line.done < line.planned) {
        stop = observer.PollEscape();
        RunDepthTrajectory(run, which, observer);
        ++line.done;
        ++run.done;
        observer.TrajectoryDone(run.done, run.planned_sum);
        if (stop) break;
      }
    }
    SmoothDepthBins(run.bins);
    line.stored = run.bins;
    observer.LineEnd(which, line.stored);
  }
  if (stop) observer.Interrupted();
  observer.RunEnd(run);
  return stop ? DepthRunStatus::kInterrupted : DepthRunStatus::kCompleted;
}

}  // namespace depthmc
