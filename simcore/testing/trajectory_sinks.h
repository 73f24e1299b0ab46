// Sinks the engines' tests hand a trajectory: one that counts segments and
// answers the out-of-plot question as told, and one that records every segment.
#pragma once

#include <vector>

#include "simcore/trajectory_sink.h"

namespace simcore::testing {

struct CountingSink {
  long segments = 0;
  OutOfPlotAnswer answer = OutOfPlotAnswer::kDraw;
  void DrawSegment(const Segment&) { ++segments; }
  OutOfPlotAnswer OutOfPlot() { return answer; }
  bool PollEscape() { return false; }
};

struct RecordingSink {
  std::vector<Segment> segments;
  void DrawSegment(const Segment& s) { segments.push_back(s); }
  OutOfPlotAnswer OutOfPlot() { return OutOfPlotAnswer::kDraw; }
  bool PollEscape() { return false; }
};

}  // namespace simcore::testing
