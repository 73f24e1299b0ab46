// phi(rho z) curves of common lines against their published shape.
#include <gtest/gtest.h>

#include "depthdist/engine/depth_curves.h"
#include "depthdist/engine/depth_simulation.h"
#include "depthdist/tests/test_elements.h"

namespace depthmc {
namespace {

struct Quiet {
  bool PollEscape() { return false; }
  void DataRead() {}
  void Geometry(const DepthGeometry&) {}
  void LineStart(XrayLine, std::int32_t) {}
  void PhotonDot(XrayLine, double, double) {}
  void TrajectoryDone(std::int32_t, std::int32_t) {}
  void LineEnd(XrayLine, const DepthBins&) {}
  void Interrupted() {}
  void RunEnd(const DepthRun&) {}
};

TEST(DepthSanity, PhiRhoZStartsAboveOneAndPeaksBelowTheSurface) {
  // Measured and modelled curves (Castaing and Descamps 1955; Reuter 1972,
  // phi(0) = 1 + 2.8 (1 - 0.9/U) eta) start between 1 and about 2 because
  // backscattered electrons ionise the surface layer twice, rise to a peak
  // some tenths of the range deep and fall to nothing before the range.
  struct Case {
    int z;
    double e0;
    XrayLine line;
  };
  const Case kCases[] = {{13, 15, XrayLine::kK}, {14, 15, XrayLine::kK}, {29, 20, XrayLine::kK},
                         {29, 30, XrayLine::kK}, {79, 25, XrayLine::kL}, {79, 25, XrayLine::kM}};
  for (const Case& c : kCases) {
    const testing::TestSpecimen s = testing::Element(c.z);
    DepthRun run;
    Quiet quiet;
    RunDepthSimulation(testing::InputFor(s, c.e0, 1000), s.data, 640, 480, 2024, run, quiet);
    const LineRecord& line = run.lines[static_cast<int>(c.line)];
    const std::string name = std::to_string(c.z) + " " + std::string(LineName(c.line)) + " at " +
                             std::to_string(static_cast<int>(c.e0)) + " kV";
    // Against a free-standing film one step thick: one step at E0 per trajectory.
    const double phi0 = line.stored[0] / (line.done * IonisationWeight(c.e0, line.ec) * run.constants.step_um);
    EXPECT_GT(phi0, 1.05) << name;
    EXPECT_LT(phi0, 2.0) << name;
    const DepthBins phi = *PhiRhoZValues(CurveData(line.stored));
    int peak = 0;
    for (int i = 1; i < kBins; ++i)
      if (phi[i] > phi[peak]) peak = i;
    EXPECT_GE(peak, 1) << name;
    EXPECT_LE(peak, 15) << name;
    EXPECT_GT(phi[peak], 1.2) << name;
    EXPECT_LT(phi[peak], 3) << name;
    EXPECT_LT(phi[45], 0.01) << name;
  }
}

}  // namespace
}  // namespace depthmc
