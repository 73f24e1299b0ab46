// The sinks the engines' tests and benchmarks hand a run. Both answer every
// question an engine asks: draw on (or abandon, when told), no Escape; they
// count the segments, the Escape polls and the specimen markers.
#pragma once

#include <cstdint>
#include <vector>

#include "simcore/trajectory_sink.h"

namespace simcore::testing {

struct CountingSink {
  std::int64_t segments = 0;
  std::int64_t polls = 0;
  int markers = 0;
  double marker_scale = 0;  // pixels per angstrom of the last specimen marker
  OutOfPlotAnswer answer = OutOfPlotAnswer::kDraw;

  void DrawSegment(const Segment&) { ++segments; }
  OutOfPlotAnswer OutOfPlot() { return answer; }
  bool PollEscape() {
    ++polls;
    return false;
  }
  void DrawSpecimenMarker(double scale) {
    ++markers;
    marker_scale = scale;
  }
  void EndTrajectory() {}
};

// Also keeps the segments drawn since the last EndTrajectory().
struct RecordingSink : CountingSink {
  std::vector<Segment> recorded;

  void DrawSegment(const Segment& s) {
    ++segments;
    recorded.push_back(s);
  }
  // Forgets the trajectory's segments; the capacity stays.
  void EndTrajectory() { recorded.clear(); }
};

}  // namespace simcore::testing
