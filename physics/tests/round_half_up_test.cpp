#include "physics/round_half_up.h"

#include <gtest/gtest.h>

namespace mcphysics {
namespace {

TEST(RoundHalfUp, HalvesGoTowardPlusInfinity) {
  struct Case {
    double v, expected;
  };
  constexpr Case kCases[] = {
      // exact halves
      {2.5, 3}, {0.5, 1}, {-0.5, 0}, {-2.5, -2}, {-1.5, -1},
      // just either side of a half
      {2.4999999, 2}, {-2.5000001, -3}, {-2.6, -3},
      // whole numbers stay
      {0, 0}, {7, 7}, {-7, -7},
  };
  for (const Case& c : kCases) EXPECT_EQ(RoundHalfUp(c.v), c.expected) << "v = " << c.v;
}

}  // namespace
}  // namespace mcphysics
