/*
 * Pins which prefix of a text counts as a number and what it converts to, including unfinished
 * exponents, text without a number and values out of range.
 */
#include "physics/text_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace mcphysics {
namespace {

TEST(TextNumber, AtofReadsTheLongestDecimalPrefix) {
  struct Case {
    const char* text;
    double expected;
  };
  constexpr Case kCases[] = {
      {"15", 15}, {"  0.8", 0.8}, {"+2.5", 2.5}, {"-3", -3}, {".5", 0.5}, {"5.", 5},
      {"1e3", 1000}, {"1E-2", 0.01}, {"26.5abc", 26.5}, {"1e", 1}, {"1e+", 1},
      // no number at the start converts to 0
      {"", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"NO USE", 0},
      // only plain decimals: no infinities, NaNs or hexadecimal
      {"inf", 0}, {"nan", 0}, {"0x10", 0},
  };
  for (const Case& c : kCases) EXPECT_DOUBLE_EQ(Atof(c.text), c.expected) << '"' << c.text << '"';
  // A decimal too large for a double becomes infinity, whereas the whole-number readers stop at
  // the limits of their type.
  EXPECT_TRUE(std::isinf(Atof("1e999")));
}

TEST(TextNumber, AtolAndAtoiReadWholeNumbers) {
  struct Case {
    const char* text;
    long expected;
  };
  constexpr Case kCases[] = {
      {"199", 199}, {" 42x", 42}, {"-7", -7}, {"+3", 3}, {"2.9", 2}, {"1e5", 1},
      {"", 0}, {"x1", 0}, {"-", 0},
      {"99999999999999999999999", LONG_MAX}, {"-99999999999999999999999", LONG_MIN},
  };
  for (const Case& c : kCases) EXPECT_EQ(Atol(c.text), c.expected) << '"' << c.text << '"';
  // Where long has 64 bits this value fits it, so the limit comes from the narrowing to int.
  EXPECT_EQ(Atoi("99999999999"), INT_MAX);
  EXPECT_EQ(Atoi("3"), 3);
}

TEST(TextNumber, PrefixLengths) {
  EXPECT_EQ(DecimalPrefixLength("12.5kV"), 4u);
  // The leading space counts: one space and three characters make 4.
  EXPECT_EQ(DecimalPrefixLength(" 1e3"), 4u);
  EXPECT_EQ(DecimalPrefixLength("kV"), 0u);
  EXPECT_EQ(IntegerPrefixLength("100000"), 6u);
  EXPECT_EQ(IntegerPrefixLength("12.5"), 2u);
}

}  // namespace
}  // namespace mcphysics
