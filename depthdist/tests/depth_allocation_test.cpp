// Running trajectories allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "depthdist/engine/depth_trajectory.h"
#include "depthdist/tests/test_elements.h"
#include "simcore/testing/allocation_counter.h"

namespace depthmc {
namespace {

struct DotCounter {
  int dots = 0;
  void PhotonDot(XrayLine, double, double) { ++dots; }
};

TEST(DepthAllocation, NoneWhileTrajectoriesRun) {
  const testing::TestSpecimen copper = testing::Element(29);
  const LineRecords lines = PlanLines(29, 20, copper.data);
  DepthRun run;
  PrepareDepthRun(run, testing::InputFor(copper, 20, 100), lines, 1234, 640, 480);
  StartLine(run, lines[0].ec);
  DotCounter sink;
  // The baseline is taken after the run is prepared and the line started, so whatever the set-up
  // allocates is not counted against the trajectories.
  const long before = simcore::testing::AllocationCount();
  for (int i = 0; i < 500; ++i) RunDepthTrajectory(run, XrayLine::kK, sink);
  EXPECT_EQ(simcore::testing::AllocationCount() - before, 0);
  // Guards against an empty pass: trajectories that did no work would allocate nothing either, so
  // the sink must have received dots.
  EXPECT_GT(sink.dots, 100);
}

}  // namespace
}  // namespace depthmc
