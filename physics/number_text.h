// Number-to-text conversions shared by the simulators' result lines and tables.
#pragma once

#include <cstddef>
#include <string>

namespace mcphysics {

// The shortest form of `value` with at most `digits` significant digits, as
// the C library's gcvt writes it (printf "%.*g").
std::string GcvtText(double value, int digits);
// GcvtText with as many of `digits` as fit into `capacity` characters, so
// that a text field of that capacity stores the value it is given whole.
std::string GcvtTextWithin(double value, int digits, std::size_t capacity);

// A percentage given in whole hundredths of a percent, always with exactly two
// decimals: 2362 gives "23.62", 2340 "23.40", 2000 "20.00", 0 "0.00".
std::string TwoDecimalPercentText(double hundredths);

// "BS coefficient = 23.62%" for bse backscattered out of tn trajectories.
std::string BsCoefficientLine(long bse, long tn);

}  // namespace mcphysics
