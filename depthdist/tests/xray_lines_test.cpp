/*
 * Pins the choice of X-ray lines for a run: how many families an atomic number brings in, which of
 * them the beam energy can excite, and how many photons are planned for each.
 */
#include "depthdist/engine/xray_lines.h"

#include <gtest/gtest.h>

namespace depthmc {
namespace {

TEST(XrayLines, FamiliesFollowTheAtomicNumber) {
  struct Case {
    int n, lines;
  };
  // Pairs on both sides of each step: the second family enters at Z 11 and the third at Z 41.
  constexpr Case kCases[] = {{1, 1}, {10, 1}, {11, 2}, {40, 2}, {41, 3}, {92, 3}};
  for (const Case& c : kCases) EXPECT_EQ(ConsideredLineCount(c.n), c.lines) << "Z " << c.n;
}

TEST(XrayLines, EdgesAboveTheBeamAreNotExcited) {
  // Copper: K edge 8.9789, L edge 0.9311 keV; M is not considered.
  const xraydata::EdgeAndLineData cu{8.9789, 0.9311, 0, 8.0411, 0.9295, 0};
  struct Case {
    double e0;
    double k_ec, l_ec;
  };
  const Case kCases[] = {
      {20, 8.9789, 0.9311},
      {8.9789, 8.9789, 0.9311},  // E0 equal to the edge keeps the line
      {5, EDGE_NOT_EXCITED, 0.9311},
      {0.9, EDGE_NOT_EXCITED, EDGE_NOT_EXCITED},
  };
  for (const Case& c : kCases) {
    const LineRecords lines = PlanLines(29, c.e0, cu);
    EXPECT_EQ(lines[0].ec, c.k_ec) << "E0 " << c.e0;
    EXPECT_EQ(lines[1].ec, c.l_ec) << "E0 " << c.e0;
    EXPECT_FALSE(lines[2].considered);
    // L is copper's lowest considered edge, so some line is excitable exactly when L is; at 0.9
    // keV none is left.
    EXPECT_EQ(AnyExcitable(lines), c.l_ec != EDGE_NOT_EXCITED) << "E0 " << c.e0;
  }
}

TEST(XrayLines, AnEdgeWithoutAValueIsNotExcitable) {
  // The third value is the M edge, given as 0. Z 41 is the first element whose M line is
  // considered, so the line stays considered and only the missing edge rules it out.
  const LineRecords lines = PlanLines(41, 20, {18.9856, 2.3705, 0, 16.5827, 2.1659, 0.3598});
  EXPECT_TRUE(lines[2].considered);
  EXPECT_EQ(lines[2].ec, EDGE_NOT_EXCITED);
}

TEST(XrayLines, PlannedCountsFollowTheGenerationRatio) {
  struct Case {
    int n;
    std::int32_t k, l, m;
  };
  // The ratio K:L:M is 8:4:1 per trajectory, so N = 19 gives 19*8 = 152, 19*4 = 76 and 19.
  constexpr Case kCases[] = {{1, 8, 4, 1}, {19, 152, 76, 19}, {1000, 8000, 4000, 1000}};
  for (const Case& c : kCases) {
    EXPECT_EQ(PlannedCount(XrayLine::kK, c.n), c.k) << "N " << c.n;
    EXPECT_EQ(PlannedCount(XrayLine::kL, c.n), c.l) << "N " << c.n;
    EXPECT_EQ(PlannedCount(XrayLine::kM, c.n), c.m) << "N " << c.n;
  }
}

}  // namespace
}  // namespace depthmc
