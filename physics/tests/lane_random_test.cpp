// The lanes' counter streams against CounterRandom on every instruction set
// level the CPU runs: blocks for a whole vector at once and uniforms one at
// a time, in any mix, give the very uniforms of each trajectory's stream.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "physics/tests/lane_random_test.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstdint>
#include <vector>

#include "physics/lane_random-inl.h"

HWY_BEFORE_NAMESPACE();
namespace mcphysics {
namespace HWY_NAMESPACE {

// Each slot of a full batch takes trajectory first + slot's number: a few
// uniforms one at a time (as many as its slot number modulo 6, so some
// blocks are left part drawn), then two blocks of four for the vector, three
// of a block for the slot alone, and one more uniform. Out: per slot, its
// uniforms in the order drawn.
void DrawLanes(std::uint32_t seed, std::uint32_t stream, std::uint64_t first, std::vector<double>* out) {
  const hn::ScalableTag<double> d;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kLaneGroups;
  LaneCounters<> c;
  std::vector<std::vector<double>> drawn(slots);
  for (std::size_t l = 0; l < slots; ++l) {
    c.Start(l, first + l);
    for (std::size_t k = 0; k < l % 6; ++k) drawn[l].push_back(c.Next(l, seed, stream));
  }
  for (int round = 0; round < 2; ++round) {
    for (std::size_t o = 0; o < slots; o += n) {
      hn::Vec<decltype(d)> r[4];
      LaneBlockUniforms(d, c, o, seed, stream, r);
      for (const auto& v : r) {
        for (std::size_t l = 0; l < n; ++l) drawn[o + l].push_back(hn::ExtractLane(v, l));
      }
    }
  }
  for (std::size_t l = 0; l < slots; ++l) {
    double u[3];
    c.NextBlock(l, seed, stream, u, 3);
    drawn[l].insert(drawn[l].end(), u, u + 3);
    drawn[l].push_back(c.Next(l, seed, stream));
  }
  out->clear();
  for (const auto& lane : drawn) out->insert(out->end(), lane.begin(), lane.end());
}

std::size_t SlotCount() { return hn::Lanes(hn::ScalableTag<double>()) * kLaneGroups; }

}  // namespace HWY_NAMESPACE
}  // namespace mcphysics
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <array>
#include <string>

#include "physics/counter_random.h"

namespace mcphysics {
HWY_EXPORT(DrawLanes);
HWY_EXPORT(SlotCount);
namespace {

TEST(LaneRandom, EveryLevelDrawsTheStreamsOfCounterRandom) {
  struct Case {
    std::uint32_t seed, stream;
    std::uint64_t first;
  };
  // Stream 0 and another; indices small and across the 32-bit boundary.
  const Case cases[] = {{7, 0, 0}, {0xFFFFFFFFu, 3, 0xFFFFFFFAull}, {12345, 1, 1ull << 40}};
  for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    hwy::SetSupportedTargetsForTest(target);
    hwy::GetChosenTarget().Update(hwy::SupportedTargets());
    const std::string level = hwy::TargetName(target);
    for (const Case& c : cases) {
      std::vector<double> lanes;
      HWY_DYNAMIC_DISPATCH(DrawLanes)(c.seed, c.stream, c.first, &lanes);
      std::vector<double> expected;
      for (std::size_t l = 0; l < HWY_DYNAMIC_DISPATCH(SlotCount)(); ++l) {
        CounterRandom random(c.seed, c.stream, c.first + l);
        for (std::size_t k = 0; k < l % 6; ++k) expected.push_back(random.NextUniform());
        for (int b = 0; b < 2; ++b) {
          for (const double u : random.NextBlock()) expected.push_back(u);
        }
        const std::array<double, 4> block = random.NextBlock();
        expected.insert(expected.end(), block.begin(), block.begin() + 3);
        expected.push_back(random.NextUniform());
      }
      EXPECT_EQ(lanes, expected) << level << " seed " << c.seed;
    }
  }
  hwy::SetSupportedTargetsForTest(0);
  hwy::GetChosenTarget().Update(hwy::SupportedTargets());
}

}  // namespace
}  // namespace mcphysics
#endif
