// Running trajectories allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "simcore/testing/allocation_counter.h"
#include "multilayer/tests/test_runs.h"

namespace layermc {
namespace {

TEST(Allocation, NoneWhileTrajectoriesRun) {
  LayerRun run = testing::StartedRun(ParameterStore{}, 1234);
  testing::CountingSink sink;
  const long before = mctesting::AllocationCount();
  testing::RunTrajectories(run, sink, 500);
  EXPECT_EQ(mctesting::AllocationCount() - before, 0);
  EXPECT_GT(sink.segments, 10000);
}

}  // namespace
}  // namespace layermc
