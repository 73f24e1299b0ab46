// The calculators' result numbers: the mean atomic number rounded to five
// significant digits, and the eight-digit text both results are shown with.
#pragma once

#include <string>

namespace calculators {

// Five significant digits, halves up: x * 1e10 is divided by ten until it
// is below 100000, rounded, and scaled back (7.33333 gives 7.3333, 6 gives
// 6). Anything but a positive finite x is returned unchanged, so that a
// mean of 0/0 cannot keep the division going.
double RoundToFiveDigits(double x);

// Eight significant digits in general format, trailing zeros dropped:
// 6, 12.40885, 20.392237.
std::string ResultText(double x);

// The value of a typed quantity ("2", "43.562", ".5"); 0 when the text is
// not a number. Independent of the program's locale.
double QuantityValue(const std::string& text);

}  // namespace calculators
