// Running primaries allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "gaspath/tests/gas_test_runs.h"
#include "simcore/testing/allocation_counter.h"

namespace vapormc {
namespace {

TEST(GasAllocation, NoneWhilePrimariesRun) {
  GasRun run = testing::PreparedRun(GasParameterStore{}, 1234);
  testing::CountingSink sink;
  const long before = simcore::testing::AllocationCount();
  for (int i = 0; i < 300; ++i) testing::RunPrimary(run, sink);
  EXPECT_EQ(simcore::testing::AllocationCount() - before, 0);
  EXPECT_GT(sink.segments, 10000);
}

}  // namespace
}  // namespace vapormc
