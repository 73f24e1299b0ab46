// Running primaries allocates nothing: the engine's only memory is the run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "gaspath/tests/gas_test_runs.h"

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
  const long before = allocations.load();
  for (int i = 0; i < 300; ++i) testing::RunPrimary(run, sink);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(sink.segments, 10000);
}

}  // namespace
}  // namespace vapormc
