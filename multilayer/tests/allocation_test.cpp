// Running trajectories allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "multilayer/tests/test_runs.h"
#include "simcore/testing/allocation_counter.h"

namespace layermc {
namespace {

TEST(Allocation, NoneWhileTrajectoriesRun) {
  LayerRun run = testing::StartedRun(ParameterStore{}, 1234);
  testing::CountingSink sink;
  const long before = simcore::testing::AllocationCount();
  testing::RunTrajectories(run, sink, 500);
  EXPECT_EQ(simcore::testing::AllocationCount() - before, 0);
  EXPECT_GT(sink.segments, 10000);
}

}  // namespace
}  // namespace layermc
