/*
 * Checks how --sweep texts become a grid of points. ParseSweepGrid turns each NAME=START:STOP:STEP
 * into an axis of decimal strings, or gives one reason for refusing the set; PointCount and
 * PointValues then treat the axes as a numbered list of points. The value test reads a single axis
 * through Values, while the other tests call the parser directly, also with several axes.
 */
#include "batch/sweep_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mcsim {
namespace {

// The order matters: the message for an unknown name lists them just as they stand here.
const std::vector<std::string> kNames = {"eo", "tilt", "film2.thickness"};

// Returns an empty list when there is no axis, so a refused text fails the comparison instead of
// calling front() on an empty vector.
std::vector<std::string> Values(const std::string& axis_text) {
  const SweepGridParse grid = ParseSweepGrid({axis_text}, kNames);
  EXPECT_EQ(grid.error, "") << axis_text;
  return grid.axes.empty() ? std::vector<std::string>{} : grid.axes.front().values;
}

TEST(SweepGrid, ValuesAreExactDecimalsFromStartByStep) {
  struct Case {
    const char* axis_text;
    std::vector<std::string> values;
  };
  // STOP belongs to the values when a step lands on it, as 22.5 does; in 1:10:4 the next value,
  // 13, would pass 10, so 9 is the last. START equal to STOP gives one value for either sign of
  // the step, and 100.00 comes out as 100.
  const Case cases[] = {
      {"eo=5:30:5", {"5", "10", "15", "20", "25", "30"}},
      // Decimal steps land on the decimals a user would type, not on 0.30000000000000004.
      {"eo=0.1:0.5:0.1", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
      {"tilt=0:22.5:7.5", {"0", "7.5", "15", "22.5"}},
      // STOP off the grid: the last value is the last step before it.
      {"eo=1:10:4", {"1", "5", "9"}},
      {"tilt=60:0:-30", {"60", "30", "0"}},
      {"eo=7:7:1", {"7"}},
      {"eo=7:7:-1", {"7"}},
      {"tilt=-1:1:0.5", {"-1", "-0.5", "0", "0.5", "1"}},
      {"film2.thickness=100.00:300:100", {"100", "200", "300"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Values(c.axis_text), c.values) << c.axis_text;
}

TEST(SweepGrid, BadSpecificationsAreRefusedWithTheirReason) {
  const std::string usage = "--sweep takes NAME=START:STOP:STEP with decimal numbers, such as eo=5:30:5";
  struct Case {
    std::vector<std::string> axis_texts;
    std::string error;
  };
  // A number needs digits on both sides of its point and takes no exponent. Seven decimals are bad
  // syntax, while the six of 0.000001 get as far as the size limit. 1:10001:1 is one point too
  // many, and 101 by 100 values make 10100.
  const Case cases[] = {
      {{"eo"}, "bad --sweep value \"eo\"\n" + usage},
      {{"eo=5:30"}, "bad --sweep value \"eo=5:30\"\n" + usage},
      {{"eo=5:30:5:1"}, "bad --sweep value \"eo=5:30:5:1\"\n" + usage},
      {{"eo=5:3O:5"}, "bad --sweep value \"eo=5:3O:5\"\n" + usage},
      {{"eo=5:30:1e1"}, "bad --sweep value \"eo=5:30:1e1\"\n" + usage},
      {{"eo=.5:30:5"}, "bad --sweep value \"eo=.5:30:5\"\n" + usage},
      {{"eo=5.:30:5"}, "bad --sweep value \"eo=5.:30:5\"\n" + usage},
      {{"eo=5::5"}, "bad --sweep value \"eo=5::5\"\n" + usage},
      {{"eo=1:2:0.0000001"}, "bad --sweep value \"eo=1:2:0.0000001\"\n" + usage},
      {{"kv=5:30:5"}, "unknown --sweep name \"kv\" (names: eo, tilt, film2.thickness)"},
      {{"=5:30:5"}, "unknown --sweep name \"\" (names: eo, tilt, film2.thickness)"},
      {{"eo=5:30:0"}, "--sweep eo=5:30:0: STEP must not be 0"},
      {{"eo=5:30:-5"}, "--sweep eo=5:30:-5: STEP must be positive to go from START to STOP"},
      {{"eo=30:5:5"}, "--sweep eo=30:5:5: STEP must be negative to go from START to STOP"},
      // A wrong sign is refused even when the step is wider than the range.
      {{"eo=5:6:-5"}, "--sweep eo=5:6:-5: STEP must be positive to go from START to STOP"},
      {{"eo=5:30:5", "tilt=0:10:5", "eo=1:2:1"}, "--sweep names eo twice"},
      {{"eo=1:10001:1"}, "--sweep gives more than 10000 points"},
      {{"eo=0:999999999:0.000001"}, "--sweep gives more than 10000 points"},
      // The grid's size counts, not each axis's.
      {{"eo=1:101:1", "tilt=1:100:1"}, "--sweep gives more than 10000 points"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSweepGrid(c.axis_texts, kNames).error, c.error) << c.axis_texts.back();
  EXPECT_EQ(ParseSweepGrid({"eo=1:100:1", "tilt=1:100:1"}, kNames).error, "");  // exactly the limit
}

TEST(SweepGrid, PointsRunThroughTheGridWithTheFirstAxisSlowest) {
  const SweepGridParse grid = ParseSweepGrid({"eo=10:20:10", "tilt=0:60:30"}, kNames);
  ASSERT_EQ(grid.error, "");
  // Stops the test here if the count is wrong, before the loop asks for points 0 to 5.
  ASSERT_EQ(PointCount(grid.axes), 6u);
  std::vector<std::string> points;
  // With three tilt values, point i takes eo value i / 3 and tilt value i % 3: point 4 is 20/30.
  for (std::size_t i = 0; i < 6; ++i) {
    const std::vector<std::string_view> values = PointValues(grid.axes, i);
    points.push_back(std::string(values[0]) + "/" + std::string(values[1]));
  }
  EXPECT_EQ(points, (std::vector<std::string>{"10/0", "10/30", "10/60", "20/0", "20/30", "20/60"}));
}

}  // namespace
}  // namespace mcsim
