/*
 * Converts text to numbers in two steps: a scan finds the length of the leading number, then a
 * converter reads no further than that. Atof passes the prefix to strtod_l; Atol accumulates the
 * digits itself and Atoi narrows its result.
 */
#include "physics/text_number.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <string>

namespace mcphysics {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpaceAndSign(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

locale_t CLocale() {
  // Created once, on first use, and kept until the process ends.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale;
}

}  // namespace

std::size_t DecimalPrefixLength(std::string_view text) {
  const std::size_t start = SkipSpaceAndSign(text);
  std::size_t i = SkipDigits(text, start);
  std::size_t digits = i - start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = i + 1;
    i = SkipDigits(text, fraction);
    digits += i - fraction;
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass and "." does not.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t end = SkipDigits(text, exponent);
    // An exponent without digits is left out: "1e+" has length 1.
    if (end > exponent) i = end;
  }
  return i;
}

std::size_t IntegerPrefixLength(std::string_view text) {
  const std::size_t start = SkipSpaceAndSign(text);
  const std::size_t end = SkipDigits(text, start);
  return end > start ? end : 0;
}

double Atof(std::string_view text) {
  const std::size_t length = DecimalPrefixLength(text);
  if (length == 0) return 0;
  // The copy adds the terminating null that a string_view lacks and hides the rest of the text, so
  // "0x10" reaches strtod_l as "0".
  const std::string number(text.substr(0, length));
  return strtod_l(number.c_str(), nullptr, CLocale());
}

long Atol(std::string_view text) {
  const std::size_t length = IntegerPrefixLength(text);
  if (length == 0) return 0;
  std::size_t i = 0;
  while (IsSpace(text[i])) ++i;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  long value = 0;
  for (; i < length; ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      // Negative values are built downward because LONG_MIN has no positive counterpart in long.
      // The bound is tested before the multiplication, since signed overflow is undefined.
      if (value < (LONG_MIN + digit) / 10) return LONG_MIN;
      value = value * 10 - digit;
    } else {
      if (value > (LONG_MAX - digit) / 10) return LONG_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

int Atoi(std::string_view text) {
  const long value = Atol(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace mcphysics
