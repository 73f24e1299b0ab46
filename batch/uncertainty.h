// The statistical errors the JSON gives beside each coefficient and
// fraction: a count out of n trajectories is binomial, so the fraction
// p = count / n has the standard error sqrt(p (1 - p) / n).
#pragma once

#include <cstdint>

#include "batch/json_text.h"

namespace mcsim {

// {"value": p, "error": sqrt(p (1 - p) / n)}; both null when no trajectory ran.
Json FractionWithError(std::int64_t count, std::int64_t n);

// {"value": [...], "error": [...]}: each bin's count as a fraction of n,
// with its standard error.
template <class Bins>
Json BinFractions(const Bins& bins, std::int64_t n) {
  Json values = Json::array(), errors = Json::array();
  for (const auto count : bins) {
    const Json fraction = FractionWithError(count, n);
    values.push_back(fraction["value"]);
    errors.push_back(fraction["error"]);
  }
  return {{"value", values}, {"error", errors}};
}

}  // namespace mcsim
