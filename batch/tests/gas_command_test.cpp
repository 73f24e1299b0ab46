/*
 * Runs the gas command in process and checks its three kinds of output. Options turns arguments
 * into GasOptions, RunGas produces a GasOutcome, and GasJson, GasResultText and GasCsv each render
 * such an outcome as text. Each run has a fixed seed, and simulated figures are left open except
 * where the conditions force the result.
 */
#include "batch/gas_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mcsim {
namespace {

// Returns default options when parsing fails, after recording the failure, so that the caller
// still has something valid to run.
GasOptions Options(std::vector<std::string_view> args) {
  const GasParse parse = ParseGasOptions(args);
  EXPECT_TRUE(parse.options) << parse.error;
  return parse.options.value_or(GasOptions{});
}

TEST(GasCommand, SeededRunGivesTheSameJsonTwice) {
  const GasOptions options = Options({"--seed", "1234"});
  const std::string first = GasJson(RunGas(options));
  EXPECT_EQ(first, GasJson(RunGas(options)));
  // Each search text includes its quotes and the start of its value, so a key holding the wrong
  // kind of value is not found. The 199 is the default trajectory count.
  for (const char* key : {"\"seed\": 1234", "\"params\": {", "\"constants\": {", "\"geometry\": {", "\"tally\": {",
                          "\"done\": 199", "\"profile_coarse\": [", "\"profile_fine\": [", "\"pos_bins\": [",
                          "\"neg_bins\": [", "\"energy_bins\": [", "\"lines\": [",
                          "\"  Eo(kV)=10;  Gas=Air;  P(Torr)=2;  L(mm)=20;  Traj.No.=199\"",
                          "\"  BSE (at Aperture Z-position) = ", "\"  Unscattered Fraction = ", "\"y_aperture\": 72"})
    EXPECT_NE(first.find(key), std::string::npos) << key;
  EXPECT_NE(GasJson(RunGas(Options({"--seed", "1235"}))), first);
}

TEST(GasCommand, ResultLinesAreTheWindowsLines) {
  // Pressure and path are both at the lowest values the options accept, which is what makes the
  // last line predictable.
  const GasOutcome outcome = RunGas(Options({"--traj", "50", "--seed", "7", "--pressure", "0.02", "--path", "1"}));
  std::istringstream lines(GasResultText(outcome));
  std::string header, bse, unscattered;
  std::getline(lines, header);
  std::getline(lines, bse);
  std::getline(lines, unscattered);
  EXPECT_EQ(header, "  Eo(kV)=10;  Gas=Air;  P(Torr)=0.02;  L(mm)=1;  Traj.No.=50");
  EXPECT_EQ(bse.rfind("  BSE (at Aperture Z-position) = ", 0), 0u) << bse;
  // The trailing blanks are part of the line and are compared too.
  EXPECT_TRUE(bse.ends_with(" %   ")) << bse;
  // The beam crosses so little gas that every primary lands on the axis.
  EXPECT_EQ(unscattered, "  Unscattered Fraction = 100.00 %   ");
}

TEST(GasCommand, CsvHoldsEveryBinOfEveryTally) {
  const std::string csv = GasCsv(RunGas(Options({"--traj", "20", "--seed", "3"})));
  std::istringstream rows(csv);
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "distribution,bin,count");
  int coarse = 0, fine = 0, spatial = 0, energy = 0;
  while (std::getline(rows, row)) {
    // Each comparison adds 0 or 1, so a row raises the counter of the one distribution whose name
    // it begins with.
    coarse += row.starts_with("profile_coarse,");
    fine += row.starts_with("profile_fine,");
    spatial += row.starts_with("spatial,");
    energy += row.starts_with("energy,");
  }
  EXPECT_EQ(coarse, 101);
  EXPECT_EQ(fine, 11);
  // Bins run from -100 to 100 with 0 included: 100 + 1 + 100 = 201. The JSON has separate pos_bins
  // and neg_bins, while the CSV joins them under signed bin numbers.
  EXPECT_EQ(spatial, 201);
  EXPECT_EQ(energy, 41);
  EXPECT_NE(csv.find("\nspatial,-100,"), std::string::npos);
  EXPECT_NE(csv.find("\nspatial,100,"), std::string::npos);
}

}  // namespace
}  // namespace mcsim
