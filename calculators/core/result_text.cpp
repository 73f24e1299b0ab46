/*
 * Converts between the calculators' numbers and their text independently of the locale, and rounds
 * by decimal scaling.
 */
#include "calculators/core/result_text.h"

#include <charconv>
#include <cmath>

namespace calculators {

double RoundToFiveDigits(double x) {
  if (!(x > 0) || !std::isfinite(x)) return x;
  double t = x * 1e10;
  int k = 0;
  do {
    t /= 10;
    ++k;
  } while (t >= 100000);
  const double r = t - std::floor(t) >= 0.5 ? std::ceil(t) : std::floor(t);
  // For 7.33333 the loop ends at t = 73333.3 with k = 6, so 73333 / 10^4 gives 7.3333.
  return r / std::pow(10.0, 10 - k);
}

std::string ResultText(double x) {
  // As "%.8g" in the "C" locale, whatever locale the windowing layer set.
  char buffer[32];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 8);
  return std::string(buffer, result.ptr);
}

double QuantityValue(const std::string& text) {
  double value = 0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit; a value out of range also yields 0.
  return result.ec == std::errc() ? value : 0;
}

}  // namespace calculators
