// A whole DEPTHMC run, line by line, with its events and the Escape poll; the
// window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <concepts>
#include <cstdint>

#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/depth_trajectory.h"

namespace depthmc {

// Sees the run's events in this order:
//   DataRead()                        the data are read and a line can be excited
//   Geometry(geometry)                plot origin and scale
//   LineStart(line, planned)
//   PhotonDot(line, y, z)             as for a PhotonSink
//   TrajectoryDone(done, planned_sum) done in the run, planned for the lines started
//   LineEnd(line, bins)               the line's smoothed, stored distribution
//   Interrupted()                     the stop request ended the run
//   RunEnd(run)
// PollEscape() is asked at the start of each trajectory: true when the key is
// down or was pressed since the last poll.
template <class O>
concept DepthObserver = PhotonSink<O> && requires(O observer, const DepthRun& run, const DepthGeometry& geometry,
                                                  XrayLine line, std::int32_t count, const DepthBins& bins) {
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

// Runs `input` on element trunc(Z) with its edge and line energies `data`,
// laid out for a client of width x height, from the random table of `seed`.
// Afterwards `run` holds the stored distributions and the tallies; a run that
// excites nothing leaves the previous run's state as it was.
template <DepthObserver Observer>
DepthRunStatus RunDepthSimulation(const DepthRunInput& input, const xraydata::EdgeAndLineData& data, int width,
                                  int height, std::uint16_t seed, DepthRun& run, Observer& observer) {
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
    while (line.done < line.planned) {
      stop = observer.PollEscape();
      RunDepthTrajectory(run, which, observer);
      ++line.done;
      ++run.done;
      observer.TrajectoryDone(run.done, run.planned_sum);
      if (stop) break;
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
