// What the counter and batch tests of mcsim share: parsing a command line
// that must be accepted, bulk layer runs, and the agreement of two measured
// fractions within their statistical errors.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/layer_command.h"
#include "batch/layer_options.h"

namespace mcsim::testing {

template <class Parse>
auto Parsed(Parse parse, std::vector<std::string_view> args) {
  auto result = parse(args);
  EXPECT_TRUE(result.options) << result.error;
  return result.options.value_or(typename decltype(result.options)::value_type{});
}

// A fraction k of n with its binomial standard error.
struct Fraction {
  double value, error;
};

inline Fraction FractionOf(std::int64_t k, std::int64_t n) {
  const double p = static_cast<double>(k) / static_cast<double>(n);
  return {p, std::sqrt(p * (1 - p) / static_cast<double>(n))};
}

// Within three combined standard errors: the seeds are fixed, so the check
// is deterministic, and three errors keep it from depending on a lucky seed.
inline void ExpectAgree(Fraction table, Fraction counter, const std::string& what) {
  const double combined = std::hypot(table.error, counter.error);
  EXPECT_LE(std::abs(table.value - counter.value), 3 * combined)
      << what << ": table " << table.value << " counter " << counter.value << " error " << combined;
}

// A bulk specimen at eo kV (20 unless given): no films, the substrate alone.
inline LayerOptions BulkLayer(const char* substrate, std::vector<std::string_view> run, const char* eo = "20") {
  std::vector<std::string_view> args = {"--eo", eo, "--substrate", substrate};
  args.insert(args.end(), run.begin(), run.end());
  LayerOptions options = Parsed(ParseLayerOptions, args);
  layermc::ParameterStore& p = options.params;
  p.layers[0] = p.layers[p.run.ln];
  p.run.ln_text.Reset("0");
  p.ConvertTexts();
  return options;
}

}  // namespace mcsim::testing
