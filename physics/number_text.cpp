/*
 * Turns numbers into result text: a general significant-digit conversion, and on top of it a fixed
 * two-decimal percentage.
 */
#include "physics/number_text.h"

#include <cmath>
#include <cstdio>

#include "physics/round_half_up.h"

namespace mcphysics {

std::string GcvtText(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

std::string GcvtTextWithin(double value, int digits, std::size_t capacity) {
  // Digits are dropped one at a time; a one-digit text is returned even if it still exceeds
  // capacity.
  std::string text = GcvtText(value, digits);
  while (text.size() > capacity && digits > 1) text = GcvtText(value, --digits);
  return text;
}

std::string TwoDecimalPercentText(double hundredths) {
  const double percent = hundredths / 100;
  if (percent == 0) return "0.00";
  std::string digits = GcvtText(percent, percent >= 10 ? 4 : 3);
  // %g strips trailing zeros, so they are put back: 2000 goes from "20" through "20.0" to "20.00",
  // while 2340 needs only the second step.
  if (std::fmod(hundredths / 100, 1.0) == 0) digits += ".0";
  if (std::fmod(hundredths / 10, 1.0) == 0) digits += "0";
  return digits;
}

std::string BsCoefficientLine(long bse, long tn) {
  const double hundredths = RoundHalfUp(static_cast<double>(bse) * 10000 / static_cast<double>(tn));
  return "BS coefficient = " + TwoDecimalPercentText(hundredths) + "%";
}

}  // namespace mcphysics
