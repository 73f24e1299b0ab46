/*
 * Checks how the random table is filled from a seed and what happens at its end, by comparing its
 * first number with one taken straight from the generator.
 */
#include "depthdist/engine/depth_random.h"

#include <gtest/gtest.h>

namespace depthmc {
namespace {

TEST(DepthRandom, TheEndOfTheTableRefillsFromTheNextSixteenBitSeed) {
  struct Case {
    std::uint16_t seed, next;
  };
  // Unlike the multilayer cursors, the seed goes on past 32767 and wraps to 0.
  constexpr Case kCases[] = {{1, 2}, {32767, 32768}, {65535, 0}};
  for (const Case& c : kCases) {
    DepthRandom random;
    random.Fill(c.seed);
    random.ResetCursor();
    mcphysics::Lcg first(c.seed);
    EXPECT_EQ(random.Draw(), mcphysics::RandomTable::Uniform(first.Next())) << "seed " << c.seed;
    // Draw leaves the cursor where it is, so exactly kEntries advances bring it round to 0 and
    // cause the refill.
    for (int i = 0; i < mcphysics::RandomTable::kEntries; ++i) random.Advance();
    EXPECT_EQ(random.Cursor(), 0);
    EXPECT_EQ(random.Seed(), c.next) << "seed " << c.seed;
    mcphysics::Lcg next(c.next);
    EXPECT_EQ(random.Draw(), mcphysics::RandomTable::Uniform(next.Next())) << "seed " << c.seed;
  }
}

}  // namespace
}  // namespace depthmc
