// What a trajectory engine hands its results to: the segments it draws, the
// out-of-plot question and the interruption poll, and how a trajectory ended.
#pragma once

#include <concepts>

namespace simcore {

// A straight piece of a trajectory in plot pixels, drawn with pen RGB(red, 0, 0).
struct Segment {
  int x1, y1, x2, y2;
  int red;
  friend bool operator==(const Segment&, const Segment&) = default;
};

enum class OutOfPlotAnswer { kDraw, kAbandon };

enum class TrajectoryOutcome {
  kBackscattered,
  kAbsorbed,
  kTransmitted,
  kAbandoned,  // the sink abandoned the run at an out-of-plot segment; not counted
};

// Every call comes the moment its value is known, so a drawing sink shows the
// trajectory growing.
template <class S>
concept TrajectorySink = requires(S sink, const Segment& segment) {
  { sink.DrawSegment(segment) };
  // Asked, while the run's scale check is on, before drawing a segment that
  // ends near the plot's edges or beyond.
  { sink.OutOfPlot() } -> std::same_as<OutOfPlotAnswer>;
  // The interruption key: true when it is down or was pressed since the last poll.
  { sink.PollEscape() } -> std::same_as<bool>;
};

}  // namespace simcore
