// The X-ray line families K, L and M of a DEPTHMC run: which an element has,
// which the beam excites, and how many trajectories each is given.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "depthdist/engine/depth_model.h"
#include "depthdist/xraydata/xray_lookups.h"

namespace depthmc {

enum class XrayLine { kK = 0, kL = 1, kM = 2 };
inline constexpr int kLineCount = 3;

// The critical energy of a line the beam cannot excite, above every allowed E0.
inline constexpr double EDGE_NOT_EXCITED = 1000;

struct LineRecord {
  bool considered = false;   // the element has this family (by atomic number)
  double ec = 0;             // absorption edge, keV, or EDGE_NOT_EXCITED
  double line_energy = 0;    // keV; 0 where the data files have no value
  std::int64_t planned = 0;  // trajectories planned; 0 until the line starts
  std::int64_t done = 0;     // trajectories run
  DepthBins stored{};        // smoothed distribution; zero for a line not run
};

using LineRecords = std::array<LineRecord, kLineCount>;

// "K", "L" or "M".
std::string_view LineName(XrayLine line);

// Families of element n: K only up to 10, K and L for 11 to 40, K, L and M
// from 41.
int ConsideredLineCount(int n);

// The line records of element n at beam energy e0 from its edge and line
// energies. A considered line whose edge is above E0 gets EDGE_NOT_EXCITED;
// E0 equal to the edge keeps the line. An edge of 0 (no value in the data)
// counts as not excitable too, since no ionisation weight exists for it.
LineRecords PlanLines(int n, double e0, const xraydata::EdgeAndLineData& data);

// True when at least one considered line can be excited.
bool AnyExcitable(const LineRecords& lines);

// Trajectories for a line, after the generation ratio K : L : M = 1 : 0.5 :
// 0.125: 8 N, 4 N and N.
std::int64_t PlannedCount(XrayLine line, std::int64_t n);

}  // namespace depthmc
