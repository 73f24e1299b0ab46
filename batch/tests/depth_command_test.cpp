/*
 * Checks the depth command from its arguments to its JSON, CSV and printed text, and the messages
 * of runs that cannot start. Each test gets its options from the Options helper, which adds the
 * data directory, and calls RunDepth in the same process. Many expectations spell out exact text
 * or numbers taken from the data files, so a change of format or data shows up here. Runs that are
 * compared with each other have fixed seeds.
 */
#include "batch/depth_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mcsim {
namespace {

// The tests run in batch/; the delivered data files are in data/ beside it.
constexpr char kDataDir[] = "../data";

// Appends the data directory after the test's own arguments. A failed parse is reported and gives
// default options, so the caller need not check.
DepthOptions Options(std::vector<std::string_view> args) {
  args.push_back("--data");
  args.push_back(kDataDir);
  DepthParse parse = ParseDepthOptions(args);
  EXPECT_TRUE(parse.options) << parse.error;
  return parse.options.value_or(DepthOptions{});
}

TEST(DepthCommand, ASeedReplaysTheRunByteForByte) {
  const DepthOptions options = Options({"--element", "29", "--eo", "20", "--traj", "5", "--seed", "1234"});
  const DepthRunResult first = RunDepth(options);
  ASSERT_TRUE(first.outcome) << first.error;
  const std::string json = DepthJson(*first.outcome);
  // Runs the command again from the same options object, so this also shows that a run leaves
  // nothing behind that alters the next one.
  EXPECT_EQ(DepthJson(*RunDepth(options).outcome), json);
  EXPECT_EQ(DepthCsv(*RunDepth(options).outcome), DepthCsv(*first.outcome));
  // Samples of each section, enough to notice a renamed key or a changed number format. Both
  // curves are expected to start at 1.
  for (const char* key : {"\"seed\": 1234", "\"params\": {", "\"geometry\": {", "\"tally\": {", "\"lines\": [",
                          "\"planned\": 40", "\"planned\": 20", "\"bins\": [", "\"phi_rho_z\": [1, ", "\"f_chi\": [1, ",
                          "\"edge_kev\": 8.9789", "\"line_kev\": 8.0411", "\"range\": \"Range = "})
    EXPECT_NE(json.find(key), std::string::npos) << key;
  // Only the seed differs, which rules out a replay that matches merely because the seed is
  // ignored.
  DepthOptions other = options;
  other.seed = 1235;
  EXPECT_NE(DepthJson(*RunDepth(other).outcome), json);
}

// A counter run takes the batch path by itself; forced either way, on any
// threads, it prints the same JSON.
TEST(DepthCommand, ScalarAndBatchEnginesPrintTheSameJson) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--seed", "5", "--traj", "300"},
      {"--seed", "6", "--traj", "200", "--element", "79", "--eo", "25", "--tilt", "30"},
  };
  // Copied for each case, because the generator option is added to it.
  for (std::vector<std::string_view> args : cases) {
    args.insert(args.end(), {"--rng", "counter"});
    const DepthRunResult automatic = RunDepth(Options(args));
    ASSERT_TRUE(automatic.outcome) << automatic.error;
    const std::string json = DepthJson(*automatic.outcome);
    for (const std::vector<std::string_view>& engine :
         {std::vector<std::string_view>{"--engine", "batch", "--threads", "2"},
          std::vector<std::string_view>{"--engine", "scalar", "--threads", "5"}}) {
      // Starts again from the shared arguments for each engine, so the options of one do not carry
      // over to the next.
      std::vector<std::string_view> forced = args;
      forced.insert(forced.end(), engine.begin(), engine.end());
      const DepthRunResult result = RunDepth(Options(forced));
      ASSERT_TRUE(result.outcome) << result.error;
      EXPECT_EQ(DepthJson(*result.outcome), json) << args[1] << " " << engine[1];
    }
  }
}

TEST(DepthCommand, PrintsTheWindowsLines) {
  const DepthRunResult result = RunDepth(Options({"--element", "29", "--eo", "20", "--traj", "5", "--seed", "1"}));
  ASSERT_TRUE(result.outcome) << result.error;
  const std::string text = DepthResultText(*result.outcome);
  // Compares the whole first line, including its two leading spaces; the later lines hold
  // simulated values, so only their labels and units are looked for.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "  Eo(kV)=20;  Specimen=Cu (Copper);  Rho(g/cc)=8.96;  Tilt(deg)=0;  Traj.No.=5");
  EXPECT_NE(text.find("\nBS coefficient = "), std::string::npos) << text;
  EXPECT_NE(text.find("%\nRange = "), std::string::npos) << text;
  EXPECT_NE(text.find(" um\nTake-off Angle = 30 (deg)\n"), std::string::npos) << text;
}

TEST(DepthCommand, WithoutAnElementTheBuiltInSiliconRuns) {
  const DepthRunResult result = RunDepth(Options({"--rho", "2.5", "--seed", "3"}));
  ASSERT_TRUE(result.outcome) << result.error;
  EXPECT_EQ(result.outcome->specimen.name, "Si (Silicon)");
  // The density given on the command line replaces the built-in one even though no element was
  // chosen, and its text is kept as typed.
  EXPECT_EQ(result.outcome->specimen.density_text, "2.5");
  EXPECT_EQ(result.outcome->run.lines[1].planned, 76) << "silicon runs K and L";
}

TEST(DepthCommand, CsvHasEveryBinOfEachConsideredLine) {
  const DepthRunResult result = RunDepth(Options({"--element", "57", "--eo", "20", "--traj", "1", "--seed", "3"}));
  ASSERT_TRUE(result.outcome) << result.error;
  const std::string csv = DepthCsv(*result.outcome);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "line,bin,depth_um,stored,phi_rho_z,f_chi");
  // One header and three lines of 51 bins each, 154 line ends in all, which also requires the last
  // row to end with one.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 3 * 51);
  // Lanthanum's M line has no energy in the data: phi(rho z) but no f(chi).
  const std::size_t m_row = csv.find("\nM,0,");
  ASSERT_NE(m_row, std::string::npos);
  // Cuts out the row from after the leading line break, which tied the search to the start of a
  // row, up to the next one.
  const std::string row = csv.substr(m_row + 1, csv.find('\n', m_row + 1) - m_row - 1);
  // The row ends with phi(rho z) = 1 followed by an empty cell, so a missing f(chi) is left blank
  // and not written as 0.
  EXPECT_EQ(row.substr(row.size() - 3), ",1,") << row;
}

TEST(DepthCommand, BelowEveryEdgeOfTheElementNothingRuns) {
  // Uranium's lowest edge considered, M4, is at 3.55 keV.
  const DepthRunResult result = RunDepth(Options({"--element", "92", "--eo", "2", "--seed", "3"}));
  // At 2 kV the beam is below that edge, so there is an error in place of an outcome, not an
  // outcome with empty curves.
  EXPECT_FALSE(result.outcome);
  EXPECT_EQ(result.error, "mcsim depth: Cannot excite X-rays!");
}

TEST(DepthCommand, AMissingDataFileNamesItWithTheProgramsMessage) {
  DepthOptions options = Options({"--element", "29"});
  // Set after parsing, so that it replaces the directory the helper added and the failure comes
  // from RunDepth and not from the parser.
  options.data_dir = "no-such-directory";
  const DepthRunResult result = RunDepth(options);
  EXPECT_FALSE(result.outcome);
  EXPECT_EQ(result.error,
            "mcsim depth: no usable an_data in no-such-directory\n"
            "Put the file, AN_DATA,\n in the same directory\n in which DEPTHMC program is installed.");
}

}  // namespace
}  // namespace mcsim
