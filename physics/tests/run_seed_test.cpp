/*
 * Checks the seed derived from seconds and hundredths, by worked examples and then over all 6000
 * clock readings.
 */
#include "physics/run_seed.h"

#include <gtest/gtest.h>

namespace mcphysics {
namespace {

TEST(RunSeed, FromSecondsAndHundredths) {
  struct Case {
    int seconds, hundredths, expected;
  };
  constexpr Case kCases[] = {
      {0, 0, 1},        // 0 + 1
      {1, 0, 21},       // ceil(1.6667) x 10 = 20, + 1
      {30, 50, 18516},  // 50000 + 510 + 5 = 50515, - 32000, + 1
      {59, 99, 4000},   // 99000 + 990 + 9 = 99999, - 3 x 32000, + 1
      {12, 32, 214},    // 32000 + ceil(20.0004) x 10 + 3 = 32213, - 32000, + 1
  };
  for (const Case& c : kCases)
    EXPECT_EQ(RunSeed(c.seconds, c.hundredths), c.expected) << c.seconds << "s " << c.hundredths;
}

TEST(RunSeed, EveryClockReadingGivesASeedFrom1To32001) {
  for (int s = 0; s < 60; ++s)
    for (int h = 0; h < 100; ++h) {
      const int seed = RunSeed(s, h);
      // ASSERT ends the test at the first bad reading instead of reporting thousands.
      ASSERT_GE(seed, 1);
      ASSERT_LE(seed, 32001);
    }
  // The real clock's reading is not known here, so only the range can be checked.
  const int clock = ClockSeed();
  EXPECT_GE(clock, 1);
  EXPECT_LE(clock, 32001);
}

}  // namespace
}  // namespace mcphysics
