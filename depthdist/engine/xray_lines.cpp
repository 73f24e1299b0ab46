/*
 * Decides which line families a run simulates and with how many trajectories. PlanLines fills the
 * records, AnyExcitable tells whether a run is worth starting, and PlannedCount sizes a line when
 * it starts.
 */
#include "depthdist/engine/xray_lines.h"

namespace depthmc {

std::string_view LineName(XrayLine line) {
  switch (line) {
    case XrayLine::kK: return "K";
    case XrayLine::kL: return "L";
    case XrayLine::kM: return "M";
  }
  return {};
}

int ConsideredLineCount(int n) { return n <= 10 ? 1 : n <= 40 ? 2 : 3; }

LineRecords PlanLines(int n, double e0, const xraydata::EdgeAndLineData& data) {
  const std::array<double, kLineCount> edges = {data.k_edge, data.l_edge, data.m_edge};
  const std::array<double, kLineCount> energies = {data.k_line, data.l_line, data.m_line};
  LineRecords lines{};
  for (int l = 0; l < ConsideredLineCount(n); ++l) {
    LineRecord& line = lines[l];
    line.considered = true;
    // With E0 = 10, an edge of 8 is kept, while an edge of 12 or of 0 becomes 1000.
    line.ec = edges[l] > 0 && !(e0 < edges[l]) ? edges[l] : EDGE_NOT_EXCITED;
    line.line_energy = energies[l];
  }
  return lines;
}

// A family the element lacks keeps ec = 0, which differs from EDGE_NOT_EXCITED, so `considered`
// has to be tested too.
bool AnyExcitable(const LineRecords& lines) {
  for (const LineRecord& line : lines)
    if (line.considered && line.ec != EDGE_NOT_EXCITED) return true;
  return false;
}

std::int64_t PlannedCount(XrayLine line, std::int64_t n) {
  constexpr std::array<std::int64_t, kLineCount> kPerTrajectory = {8, 4, 1};
  return kPerTrajectory[static_cast<int>(line)] * n;
}

}  // namespace depthmc
