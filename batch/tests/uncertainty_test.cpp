/*
 * Checks the statistical errors that the commands put beside their fractions in JSON. The first
 * test hands plain counts to FractionWithError and BinFractions and expects sqrt(p(1 - p) / n).
 * The second runs each command with a fixed seed, builds its document, and uses ExpectPercent to
 * hold the JSON fraction against the percentage in the printed line.
 */
#include "batch/uncertainty.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "batch/depth_command.h"
#include "batch/foil_command.h"
#include "batch/gas_command.h"
#include "batch/layer_command.h"

namespace mcsim {
namespace {

TEST(Uncertainty, BinomialStandardErrorOfAFraction) {
  struct Case {
    std::int64_t count, n;
    double value, error;
  };
  const Case cases[] = {
      {47, 199, 47.0 / 199, std::sqrt(47.0 / 199 * (152.0 / 199) / 199)},
      {1, 4, 0.25, std::sqrt(0.25 * 0.75 / 4)},
      // None and all have no spread.
      {0, 100, 0, 0},
      {100, 100, 1, 0},
  };
  for (const Case& c : cases) {
    const Json fraction = FractionWithError(c.count, c.n);
    EXPECT_DOUBLE_EQ(fraction["value"].get<double>(), c.value) << c.count << "/" << c.n;
    EXPECT_DOUBLE_EQ(fraction["error"].get<double>(), c.error) << c.count << "/" << c.n;
  }
  // An interrupted run with no trajectory has no fraction at all.
  EXPECT_EQ(FractionWithError(0, 0), Json::parse(R"({"value": null, "error": null})"));
  // Each bin is divided by the given total of 4, not treated on its own: 1 and 3 become 0.25 and
  // 0.75. Both have the error sqrt(0.25 * 0.75 / 4), about 0.2165, and the empty bin has none.
  EXPECT_EQ(BinFractions(std::array{1, 3, 0}, 4), Json::parse(R"({"value": [0.25, 0.75, 0],
      "error": [0.21650635094610965, 0.21650635094610965, 0]})"));
}

// The fraction's value against the percentage the window prints with it.
void ExpectPercent(const Json& fraction, const std::string& line) {
  // Reads the number after the first "= "; stod stops at the first character that cannot belong to
  // it.
  const double percent = std::stod(line.substr(line.find("= ") + 2));
  EXPECT_NEAR(fraction["value"].get<double>() * 100, percent, 0.01) << line;
  // The error is 0 when none or all of the trajectories count, so each run here must give a
  // fraction strictly between 0 and 1.
  EXPECT_GT(fraction["error"].get<double>(), 0) << line;
}

TEST(Uncertainty, EveryCommandsJsonGivesItsCoefficientsWithTheirErrors) {
  const Json layer = LayerDocument(RunLayer(*ParseLayerOptions({"--seed", "4", "--traj", "100"}).options));
  ExpectPercent(layer["tally"]["bs_coefficient"], layer["lines"][1]);
  EXPECT_EQ(layer["tally"]["pos_bins_fraction"]["error"].size(), layer["tally"]["pos_bins"].size());
  EXPECT_EQ(layer["tally"]["energy_bins_fraction"]["value"][7].get<double>(),
            layer["tally"]["energy_bins"][7].get<double>() / 100);

  const Json gas = GasDocument(RunGas(*ParseGasOptions({"--seed", "4", "--traj", "100"}).options));
  ExpectPercent(gas["tally"]["bse_at_aperture_fraction"], gas["lines"][1]);
  ExpectPercent(gas["tally"]["unscattered_fraction"], gas["lines"][2]);
  EXPECT_EQ(gas["tally"]["profile_coarse_fraction"]["error"].size(), gas["tally"]["profile_coarse"].size());

  const Json foil =
      FoilDocument(RunFoil(*ParseFoilOptions({"--seed", "4", "--traj", "100", "--thickness", "3000"}).options));
  ExpectPercent(foil["tally"]["bs_coefficient"], foil["lines"][2]);
  EXPECT_EQ(foil["tally"]["transmitted_bins_fraction"]["value"].size(), 100u);

  // The tests run in batch/; the delivered data files are in data/ beside it.
  const DepthRunResult depth =
      RunDepth(*ParseDepthOptions({"--seed", "4", "--traj", "20", "--data", "../data"}).options);
  // A depth run can fail and then has no outcome, so this must hold before `outcome` is
  // dereferenced below.
  ASSERT_TRUE(depth.outcome) << depth.error;
  const Json depth_json = DepthDocument(*depth.outcome);
  ExpectPercent(depth_json["tally"]["bs_coefficient"], depth_json["lines"][1]);
}

}  // namespace
}  // namespace mcsim
