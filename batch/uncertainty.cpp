/*
 * Turns a count into a fraction and its binomial error: 20 of 100 gives 0.2 and 0.04.
 */
#include "batch/uncertainty.h"

#include <cmath>

namespace mcsim {

Json FractionWithError(std::int64_t count, std::int64_t n) {
  if (n <= 0) return {{"value", nullptr}, {"error", nullptr}};
  const double p = static_cast<double>(count) / static_cast<double>(n);
  return {{"value", p}, {"error", std::sqrt(p * (1 - p) / static_cast<double>(n))}};
}

}  // namespace mcsim
