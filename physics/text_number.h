// Text to number as the C library's atof, atol and atoi read it in the "C"
// locale: leading white space, an optional sign, then the longest prefix that
// reads as a decimal number; text that does not start with a number gives 0.
// Only plain decimal notation counts ("inf", "nan" and hexadecimal read as 0),
// and the result does not depend on the user's locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace mcphysics {

// Characters of `text` that atof would consume (white space included), 0 when
// it does not start with a number.
std::size_t DecimalPrefixLength(std::string_view text);

// Characters of `text` that atol would consume, 0 when it does not start with
// a whole number.
std::size_t IntegerPrefixLength(std::string_view text);

double Atof(std::string_view text);
// Out-of-range values saturate at the limits of the result type.
long Atol(std::string_view text);
int Atoi(std::string_view text);

}  // namespace mcphysics
