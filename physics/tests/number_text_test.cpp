/*
 * Pins the exact text of formatted numbers: percentages given in hundredths, the coefficient line
 * built from a count and a total, and significant-digit formatting with and without a length
 * limit.
 */
#include "physics/number_text.h"

#include <gtest/gtest.h>

namespace mcphysics {
namespace {

TEST(NumberText, TwoDecimalPercent) {
  struct Case {
    double hundredths;
    const char* expected;
  };
  constexpr Case kCases[] = {
      {2362, "23.62"}, {2345, "23.45"}, {2340, "23.40"}, {2000, "20.00"},
      {10000, "100.00"}, {1000, "10.00"}, {999, "9.99"}, {50, "0.50"},
      {5, "0.05"}, {1, "0.01"}, {0, "0.00"},
  };
  for (const Case& c : kCases) EXPECT_EQ(TwoDecimalPercentText(c.hundredths), c.expected) << c.hundredths;
}

TEST(NumberText, BsCoefficientLine) {
  // 47 of 199 is 23.618 percent, which rounds up in the second decimal.
  EXPECT_EQ(BsCoefficientLine(47, 199), "BS coefficient = 23.62%");
  EXPECT_EQ(BsCoefficientLine(0, 199), "BS coefficient = 0.00%");
  EXPECT_EQ(BsCoefficientLine(199, 199), "BS coefficient = 100.00%");
}

TEST(NumberText, GcvtShortestForm) {
  EXPECT_EQ(GcvtText(26.9815, 8), "26.9815");
  EXPECT_EQ(GcvtText(183.85, 8), "183.85");
  EXPECT_EQ(GcvtText(2.0, 8), "2");
  EXPECT_EQ(GcvtText(1.0 / 3, 8), "0.33333333");
}

// A 10-byte field holds 9 characters: the digits give way, never the value.
TEST(NumberText, GcvtWithinACapacity) {
  EXPECT_EQ(GcvtTextWithin(238.0289, 8, 9), "238.0289");
  EXPECT_EQ(GcvtTextWithin(1.0 / 3, 8, 9), "0.3333333");
  EXPECT_EQ(GcvtTextWithin(0.0000899, 8, 9), "8.99e-05");
  // The exponent takes four of the nine characters and the point one, which leaves four of the
  // eight digits asked for.
  EXPECT_EQ(GcvtTextWithin(1.0 / 3e5, 8, 9), "3.333e-06");
}

}  // namespace
}  // namespace mcphysics
