// Running trajectories allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "simcore/testing/allocation_counter.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

TEST(FoilAllocation, NoneWhileTrajectoriesRun) {
  for (const testing::Specimen& specimen : {testing::Specimen{}, testing::Specimen{.eo = "20", .bulk = true}}) {
    FoilRun run = testing::StartedRun(specimen, 1234);
    testing::CountingSink sink;
    const long before = simcore::testing::AllocationCount();
    testing::RunTrajectories(run, sink, 300);
    EXPECT_EQ(simcore::testing::AllocationCount() - before, 0) << (specimen.bulk ? "bulk" : "foil");
    EXPECT_GT(sink.segments, 1000);
  }
}

}  // namespace
}  // namespace foilmc
