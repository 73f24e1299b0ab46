/*
 * Runs the foil command in process, from argument strings to finished output. Options parses the
 * arguments, RunFoil simulates, and FoilResultLines, FoilJson or FoilCsv turns the FoilOutcome
 * into text. Foil and bulk runs are checked against each other because the broadening and the
 * transmitted bins appear for a foil alone. Every run gets a --seed, so that what it prints can be
 * repeated.
 */
#include "batch/foil_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mcsim {
namespace {

// ASSERT macros cannot be used in a function that returns a value, so a refused argument list is
// recorded with EXPECT and the test carries on with default options instead of dereferencing an
// empty result.
FoilOptions Options(std::vector<std::string_view> args) {
  FoilParse parse = ParseFoilOptions(args);
  EXPECT_TRUE(parse.options) << parse.error;
  return parse.options ? *parse.options : FoilOptions{};
}

TEST(FoilCommand, FoilPrintsHeaderBroadeningAndCoefficient) {
  const FoilOutcome outcome = RunFoil(Options({"--seed", "1234"}));
  const std::vector<std::string> lines = FoilResultLines(outcome);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  Eo(kV)=10;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=19");
  // The expected figure is recomputed from the run's own tally, so no simulated number is fixed in
  // the test. The 19 is the default trajectory count, also seen in the header line, and must
  // follow that default if it changes.
  const std::int64_t broadening = foilmc::ComputeBroadening(outcome.run.tally, 19, outcome.run.bin_t);
  EXPECT_EQ(lines[1], "Broadening = " + std::to_string(broadening) + " A");
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
  // coefficient itself is left open.
  EXPECT_EQ(lines[2].rfind("BS coefficient = ", 0), 0u) << lines[2];

  // A bulk run has no broadening line, so there are two lines and the coefficient moves from index
  // 2 to index 1.
  const FoilOutcome bulk = RunFoil(Options({"--bulk", "--traj", "50", "--seed", "1"}));
  const std::vector<std::string> bulk_lines = FoilResultLines(bulk);
  ASSERT_EQ(bulk_lines.size(), 2u);
  EXPECT_EQ(bulk_lines[1].rfind("BS coefficient = ", 0), 0u) << bulk_lines[1];
}

TEST(FoilCommand, SeededRunGivesTheSameJsonWithEveryTally) {
  const FoilOptions options = Options({"--seed", "77", "--traj", "500", "--thickness", "1000"});
  const std::string json = FoilJson(RunFoil(options));
  // Running the same options object twice also shows that RunFoil carries nothing over from one
  // run to the next that would alter the output.
  EXPECT_EQ(FoilJson(RunFoil(options)), json);
  EXPECT_NE(FoilJson(RunFoil(Options({"--seed", "78", "--traj", "500", "--thickness", "1000"}))), json);
  for (const char* key : {"\"seed\": 77", "\"params\": {", "\"mode\": \"foil\"", "\"thickness\": 1000",
                          "\"geometry\": {", "\"y_bottom\": ", "\"region_depth\": 1000", "\"tally\": {",
                          "\"done\": 500", "\"pos_bins\": [", "\"energy_bins\": [", "\"transmitted_bins\": [",
                          "\"bin_t\": ", "\"broadening\": ", "\"lines\": [", "\"Broadening = "})
    EXPECT_NE(json.find(key), std::string::npos) << key;

  const std::string bulk = FoilJson(RunFoil(Options({"--bulk", "--seed", "77"})));
  EXPECT_NE(bulk.find("\"mode\": \"bulk\""), std::string::npos);
  EXPECT_EQ(bulk.find("transmitted_bins"), std::string::npos);
  EXPECT_EQ(bulk.find("Broadening"), std::string::npos);
}

// The batch path (the default of a counter run) and --engine scalar print
// the same bytes, on any number of threads.
TEST(FoilCommand, ScalarAndBatchGiveTheSameJson) {
  // The seed comes first in each row because args[1] labels a failure. Together the rows cover a
  // default foil, a tilted foil at a higher voltage, and a bulk run on a narrow plot where
  // restarts are allowed.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--seed", "31", "--traj", "3000"},
      {"--seed", "32", "--traj", "2000", "--eo", "30", "--tilt", "60", "--thickness", "2000"},
      {"--seed", "33", "--traj", "2000", "--bulk", "--material", "79,196.967,19.3",
       "--out-of-plot", "restart", "--size", "160x480"},
  };
  // Both lists are taken by value, so appending the engine arguments leaves the shared case
  // untouched for the next call.
  const auto json = [](std::vector<std::string_view> args, std::vector<std::string_view> more) {
    args.insert(args.end(), more.begin(), more.end());
    return FoilJson(RunFoil(Options(args)));
  };
  for (const auto& args : cases) {
    const std::string batch = json(args, {"--rng", "counter"});
    EXPECT_EQ(json(args, {"--rng", "counter", "--engine", "batch", "--threads", "2"}), batch) << args[1];
    EXPECT_EQ(json(args, {"--rng", "counter", "--engine", "scalar", "--threads", "5"}), batch) << args[1];
  }
}

TEST(FoilCommand, CsvHoldsTheTransmittedBinsOfAFoilOnly) {
  const std::string foil = FoilCsv(RunFoil(Options({"--seed", "5"})));
  // One header row, then 201, 41 and 100 rows make 343 line ends; the bulk run below lacks the 100
  // transmitted rows and has 243.
  EXPECT_EQ(std::count(foil.begin(), foil.end(), '\n'), 1 + 201 + 41 + 100);
  // The leading line break ties the match to the start of a row and the trailing comma ends the
  // bin number, so bins 0 and 99 are found as the first and last of 100.
  EXPECT_NE(foil.find("\ntransmitted,0,"), std::string::npos);
  EXPECT_NE(foil.find("\ntransmitted,99,"), std::string::npos);
  const std::string bulk = FoilCsv(RunFoil(Options({"--bulk", "--seed", "5"})));
  EXPECT_EQ(std::count(bulk.begin(), bulk.end(), '\n'), 1 + 201 + 41);
}

TEST(FoilCommand, RestartAnswersYesForBulkOnly) {
  // A 100-pixel-wide plot: trajectories soon leave it sideways.
  const FoilOutcome bulk = RunFoil(Options({"--bulk", "--seed", "3", "--traj", "100", "--size", "100x480",
                                            "--out-of-plot", "restart"}));
  EXPECT_GT(bulk.result.attempts, 1);
  // Although several attempts were made, done is the requested 100 and not a sum over the
  // attempts.
  EXPECT_EQ(bulk.run.tally.done, 100);
  const FoilOutcome foil = RunFoil(Options({"--thickness", "5000", "--seed", "3", "--traj", "100", "--size",
                                            "100x480", "--out-of-plot", "restart"}));
  // The same option on a foil leaves a single attempt, and the region depth equals the given
  // thickness.
  EXPECT_EQ(foil.result.attempts, 1);
  EXPECT_EQ(foil.run.region_depth, 5000);
}

}  // namespace
}  // namespace mcsim
