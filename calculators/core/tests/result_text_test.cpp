/*
 * Pins down the number handling on both sides of a calculation: typed text read into a quantity, a
 * mean rounded to five significant digits, and a result turned into text of at most eight. Each
 * function is tested alone on tables of values.
 */
#include "calculators/core/result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calculators {
namespace {

TEST(RoundToFiveDigits, KeepsFiveSignificantDigitsHalvesUp) {
  struct Case {
    double x;
    double expected;
  };
  constexpr Case kCases[] = {
      {6, 6},
      {26, 26},
      {22.0 / 3.0, 7.3333},
      {10.0625, 10.063},    // a half rounds up (exact in binary)
      {12.40885, 12.409},   // three decimals from 10 on
      {92, 92},
      {0.123456, 0.12346},
      {1.000004, 1},
  };
  for (const Case& c : kCases) EXPECT_NEAR(RoundToFiveDigits(c.x), c.expected, 1e-12) << "x = " << c.x;
}

TEST(RoundToFiveDigits, LeavesWhatItCannotRoundAlone) {
  EXPECT_EQ(RoundToFiveDigits(0), 0);
  // NaN compares unequal even to itself, so isnan is needed here where the other two lines can use
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(RoundToFiveDigits(std::nan(""))));  // 0/0 would divide for ever
  EXPECT_EQ(RoundToFiveDigits(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(ResultText, EightSignificantDigitsTrailingZerosDropped) {
  struct Case {
    double x;
    const char* text;
  };
  // 39.948 / 22.4 is 1.78339285..., cut to eight digits as 1.7833929. 123456789 has nine digits
  // before the point and so goes over to an exponent.
  constexpr Case kCases[] = {
      {6, "6"},
      {12.40885, "12.40885"},
      {(2 * 26.9815 + 3 * 15.9994) / 5, "20.39224"},
      {39.948 / 22.4, "1.7833929"},
      {7.3333, "7.3333"},
      {0.00012345678, "0.00012345678"},
      {123456789, "1.2345679e+08"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ResultText(c.x), c.text) << "x = " << c.x;
}

TEST(QuantityValue, ReadsTypedQuantities) {
  EXPECT_EQ(QuantityValue("2"), 2);
  EXPECT_EQ(QuantityValue(".5"), 0.5);
  EXPECT_EQ(QuantityValue("43.562"), 43.562);
  // Text without a number reads as 0, the same as a typed zero, so the value alone does not tell
  // the two apart.
  EXPECT_EQ(QuantityValue("00."), 0);
  EXPECT_EQ(QuantityValue("."), 0);
  EXPECT_EQ(QuantityValue(""), 0);
  EXPECT_EQ(QuantityValue("N"), 0);
}

}  // namespace
}  // namespace calculators
