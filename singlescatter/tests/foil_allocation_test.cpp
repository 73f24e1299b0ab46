// Running trajectories allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "singlescatter/tests/foil_test_runs.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace foilmc {
namespace {

TEST(FoilAllocation, NoneWhileTrajectoriesRun) {
  for (const testing::Specimen& specimen : {testing::Specimen{}, testing::Specimen{.eo = "20", .bulk = true}}) {
    FoilRun run = testing::StartedRun(specimen, 1234);
    testing::CountingSink sink;
    const long before = allocations.load();
    testing::RunTrajectories(run, sink, 300);
    EXPECT_EQ(allocations.load() - before, 0) << (specimen.bulk ? "bulk" : "foil");
    EXPECT_GT(sink.segments, 1000);
  }
}

}  // namespace
}  // namespace foilmc
