// The grid of a sweep: each "--sweep NAME=START:STOP:STEP" is an axis of
// values, the axes given first varying slowest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mcsim {

// A grid of more points than this is refused: a slip such as a step of
// 0.001 instead of 1 should not start a day of runs.
inline constexpr std::size_t kMaxSweepPoints = 10000;

struct SweepAxis {
  std::string name;
  std::vector<std::string> values;  // each value as decimal text, as a user would type it
};

struct SweepGridParse {
  std::vector<SweepAxis> axes;
  std::string error;  // empty when every --sweep value is sound
};

// The axes of `axis_texts` ("NAME=START:STOP:STEP" each), with names from
// `names`. START, STOP and STEP are plain decimals; the values run from
// START by STEP up to STOP (or down, for a negative STEP), computed exactly
// in decimal so that 0.1 steps give "0.3", not 0.30000000000000004.
SweepGridParse ParseSweepGrid(const std::vector<std::string>& axis_texts, const std::vector<std::string>& names);

// The number of points of the grid: the product of the axes' sizes.
std::size_t PointCount(const std::vector<SweepAxis>& axes);

// The value of each axis at `point` (0 to PointCount - 1), the last axis
// varying fastest.
std::vector<std::string_view> PointValues(const std::vector<SweepAxis>& axes, std::size_t point);

}  // namespace mcsim
