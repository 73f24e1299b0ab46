// Running primaries allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include "simcore/testing/allocation_counter.h"
#include "gaspath/tests/gas_test_runs.h"

namespace vapormc {
namespace {

struct Counter {
  long segments = 0;
  void DrawSegment(const Segment&) { ++segments; }
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
};

TEST(GasAllocation, NoneWhilePrimariesRun) {
  GasRun run = testing::PreparedRun(GasParameterStore{}, 1234);
  Counter sink;
  const long before = mctesting::AllocationCount();
  for (int i = 0; i < 300; ++i) testing::RunPrimary(run, sink);
  EXPECT_EQ(mctesting::AllocationCount() - before, 0);
  EXPECT_GT(sink.segments, 10000);
}

}  // namespace
}  // namespace vapormc
