// Runs of every command on the counter generator: the same bytes on any
// number of threads, and coefficients that agree with the table's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "batch/depth_command.h"
#include "batch/foil_command.h"
#include "batch/gas_command.h"
#include "batch/layer_command.h"

namespace mcsim {
namespace {

// The tests run in batch/; the delivered data files are in data/ beside it.
constexpr char kDataDir[] = "../data";

// Works with any parse function whose result has an optional `options` and an `error`. A failed
// parse is recorded with its message and default options are returned, so the test goes on without
// reading an empty optional.
template <class Parse>
auto Parsed(Parse parse, std::vector<std::string_view> args) {
  auto result = parse(args);
  EXPECT_TRUE(result.options) << result.error;
  return result.options.value_or(typename decltype(result.options)::value_type{});
}

// Takes the arguments by value, so the caller's list stays as it was and can be used again with
// another thread count.
std::vector<std::string_view> WithThreads(std::vector<std::string_view> args, const char* threads) {
  args.insert(args.end(), {"--rng", "counter", "--threads", threads});
  return args;
}

// The JSON of a command's run with `args` on `threads` threads.
std::string CounterJson(const std::string& command, const std::vector<std::string_view>& args, const char* threads) {
  const std::vector<std::string_view> a = WithThreads(args, threads);
  if (command == "layer") return LayerJson(RunLayer(Parsed(ParseLayerOptions, a)));
  if (command == "gas") return GasJson(RunGas(Parsed(ParseGasOptions, a)));
  if (command == "foil") return FoilJson(RunFoil(Parsed(ParseFoilOptions, a)));
  // Any other command name ends up here as depth, the one command of the four that is given the
  // data directory.
  std::vector<std::string_view> with_data = a;
  with_data.insert(with_data.end(), {"--data", kDataDir});
  const DepthRunResult result = RunDepth(Parsed(ParseDepthOptions, with_data));
  EXPECT_TRUE(result.outcome) << result.error;
  // The expectation above has already failed the test when there is no outcome; the empty string
  // only avoids reading it.
  return result.outcome ? DepthJson(*result.outcome) : "";
}

// One command line to run on several thread counts. The first two arguments must be --seed and its
// value, because the test below prints args[1] to tell the cases apart.
struct ThreadCase {
  std::string command;
  std::vector<std::string_view> args;
};

// Several blocks each, so that the threads share them out; restarts at a
// deeper plot included.
const std::vector<ThreadCase> kThreadCases = {
    {"layer", {"--seed", "11", "--traj", "5500"}},
    {"layer", {"--seed", "12", "--traj", "4000", "--substrate", "79,196.97,19.3", "--out-of-plot", "restart"}},
    {"gas", {"--seed", "13", "--traj", "5500"}},
    {"foil", {"--seed", "14", "--traj", "5500", "--thickness", "2000"}},
    {"foil", {"--seed", "15", "--traj", "4000", "--bulk", "--out-of-plot", "restart"}},
    {"depth", {"--seed", "16", "--traj", "700", "--element", "29", "--eo", "20"}},
};

// Takes the single-threaded JSON as the reference and compares it as a whole string, so even a
// last digit that depended on the order in which threads finish would fail.
TEST(CounterGenerator, OneAndEightThreadsGiveTheSameBytes) {
  for (const ThreadCase& c : kThreadCases) {
    const std::string one = CounterJson(c.command, c.args, "1");
    EXPECT_EQ(CounterJson(c.command, c.args, "8"), one) << c.command << " " << c.args[1];
    EXPECT_EQ(CounterJson(c.command, c.args, "3"), one) << c.command << " " << c.args[1];
  }
}

// Runs the same seed and specimen twice on the counter generator, with and without --out-of-plot
// restart, so the option is the only difference between them.
TEST(CounterGenerator, RestartsAtADeeperPlotLikeTheTable) {
  const LayerOutcome counter = RunLayer(Parsed(
      ParseLayerOptions, WithThreads({"--seed", "12", "--traj", "4000", "--substrate", "79,196.97,19.3",
                                      "--out-of-plot", "restart"}, "4")));
  // More than one attempt proves that a restart took place. The count of 4000 next to it shows
  // that trajectories of abandoned attempts are not added to the tally.
  EXPECT_GT(counter.result.attempts, 1);
  EXPECT_EQ(counter.run.tally.done, 4000);
  const LayerOutcome drawn_on = RunLayer(Parsed(
      ParseLayerOptions, WithThreads({"--seed", "12", "--traj", "4000", "--substrate", "79,196.97,19.3"}, "4")));
  // Without the option the same run keeps to its first attempt, so the extra attempts above come
  // from the option and not from the specimen.
  EXPECT_EQ(drawn_on.result.attempts, 1);
  EXPECT_EQ(drawn_on.run.tally.done, 4000);
}

// A fraction k of n with its binomial standard error.
struct Fraction {
  double value, error;
};

// For example 2500 of 10000 gives 0.25 with an error of sqrt(0.25 * 0.75 / 10000), about 0.0043.
// `n` must not be zero, and k = 0 or k = n gives an error of exactly 0.
Fraction FractionOf(std::int64_t k, std::int64_t n) {
  const double p = static_cast<double>(k) / static_cast<double>(n);
  return {p, std::sqrt(p * (1 - p) / static_cast<double>(n))};
}

// Within three combined standard errors: the seeds are fixed, so the check
// is deterministic, and three errors keep it from depending on a lucky seed.
void ExpectAgree(Fraction table, Fraction counter, const std::string& what) {
  // Errors of independent runs add as squares: 0.003 and 0.004 combine to 0.005, which allows a
  // difference of 0.015.
  const double combined = std::hypot(table.error, counter.error);
  EXPECT_LE(std::abs(table.value - counter.value), 3 * combined)
      << what << ": table " << table.value << " counter " << counter.value << " error " << combined;
}

// A bulk specimen at 20 kV: no films, the substrate alone.
LayerOptions BulkLayer(const char* substrate, std::vector<std::string_view> run) {
  std::vector<std::string_view> args = {"--eo", "20", "--substrate", substrate};
  args.insert(args.end(), run.begin(), run.end());
  LayerOptions options = Parsed(ParseLayerOptions, args);
  layermc::ParameterStore& p = options.params;
  // Moves the substrate, which sits at index `ln` after the films, to the front. This has to come
  // before the film count is reset, since `ln` is what finds it.
  p.layers[0] = p.layers[p.run.ln];
  // The count is changed through its text, and ConvertTexts then brings the numbers in line with
  // the texts; the caller checks that `ln` did become 0.
  p.run.ln_text.Reset("0");
  p.ConvertTexts();
  return options;
}

// Covers a light, a middle and a heavy element. The counter run has twice the trajectories of the
// table run, and the totals given to FractionOf must be kept equal to the --traj values.
TEST(CounterGenerator, BulkBackscatterAgreesWithTheTable) {
  for (const char* substrate : {"6,12.011,2.25", "29,63.546,8.96", "79,196.97,19.3"}) {
    const LayerOutcome table = RunLayer(BulkLayer(substrate, {"--seed", "21", "--traj", "10000"}));
    const LayerOutcome counter =
        RunLayer(BulkLayer(substrate, {"--seed", "21", "--traj", "20000", "--rng", "counter", "--threads", "8"}));
    // Makes sure the films are really gone, as otherwise the two runs could agree on the wrong
    // specimen.
    ASSERT_EQ(table.params.run.ln, 0);
    ExpectAgree(FractionOf(table.run.tally.bse, 10000), FractionOf(counter.run.tally.bse, 20000), substrate);
  }
}

TEST(CounterGenerator, EveryEngineAgreesWithTheTable) {
  // Added to a copy of each table run's arguments, so that a pair differs only in generator and
  // threads.
  const char* counter_args[] = {"--rng", "counter", "--threads", "8"};
  {
    const std::vector<std::string_view> args = {"--seed", "22", "--traj", "10000"};
    std::vector<std::string_view> c = args;
    c.insert(c.end(), std::begin(counter_args), std::end(counter_args));
    const GasOutcome table = RunGas(Parsed(ParseGasOptions, args));
    const GasOutcome counter = RunGas(Parsed(ParseGasOptions, c));
    ExpectAgree(FractionOf(table.run.tally.bse_at_aperture, 10000),
                FractionOf(counter.run.tally.bse_at_aperture, 10000), "gas BSE at the aperture");
    // A second quantity from the same two runs, which checks the spread of the electrons and not
    // just how many come back.
    ExpectAgree(FractionOf(table.run.tally.profile_coarse[0], 10000),
                FractionOf(counter.run.tally.profile_coarse[0], 10000), "gas profile bin 0");
  }
  {
    const std::vector<std::string_view> args = {"--seed", "23", "--bulk", "--material", "29,63.546,8.96", "--eo",
                                                "20"};
    // Two copies of the shared arguments, so that specimen, seed and beam energy cannot drift
    // apart between the runs.
    std::vector<std::string_view> t = args, c = args;
    t.insert(t.end(), {"--traj", "50000"});
    c.insert(c.end(), {"--traj", "50000"});
    c.insert(c.end(), std::begin(counter_args), std::end(counter_args));
    const FoilOutcome table = RunFoil(Parsed(ParseFoilOptions, t));
    const FoilOutcome counter = RunFoil(Parsed(ParseFoilOptions, c));
    ExpectAgree(FractionOf(table.run.tally.bse, 50000), FractionOf(counter.run.tally.bse, 50000), "foil bulk Cu");
  }
  {
    const std::vector<std::string_view> args = {"--seed", "24", "--traj", "1000", "--element", "29",
                                                "--eo", "20", "--data", kDataDir};
    std::vector<std::string_view> c = args;
    c.insert(c.end(), std::begin(counter_args), std::end(counter_args));
    const DepthRunResult table = RunDepth(Parsed(ParseDepthOptions, args));
    const DepthRunResult counter = RunDepth(Parsed(ParseDepthOptions, c));
    // Stops the test before the optionals are read below.
    ASSERT_TRUE(table.outcome && counter.outcome);
    // Divides by each run's own `done` instead of the --traj value, because this command does not
    // run just that number: the depth tests see 40 and 20 planned for copper with --traj 5.
    ExpectAgree(FractionOf(table.outcome->run.backscattered, table.outcome->run.done),
                FractionOf(counter.outcome->run.backscattered, counter.outcome->run.done), "depth Cu");
  }
}

// A command line and the exact parse error it must give.
struct CountCase {
  std::vector<std::string_view> args;
  std::string error;  // empty: accepted
};

// The upper limit depends on the generator: 100000 for the table, which is also what applies when
// no --rng is given, and 1000000000 for the counter. Each limit is tried at its last accepted
// value or just past it. The case with --traj ahead of --rng counter shows that the range can be
// judged only once all the arguments are read.
TEST(CounterGenerator, TrajectoryCountRangeFollowsTheGenerator) {
  const std::string dialog = "mcsim layer: bad --traj value \"100001\"\nInput a proper value!\n   (TN=1,2,..,100000)";
  const std::vector<CountCase> cases = {
      {{"--traj", "100000"}, ""},
      {{"--traj", "100001"}, dialog},
      {{"--traj", "100001", "--rng", "table"}, dialog},
      {{"--traj", "100001", "--rng", "counter"}, ""},
      {{"--rng", "counter", "--traj", "1000000000"}, ""},
      {{"--rng", "counter", "--traj", "1000000001"},
       "mcsim layer: bad --traj value \"1000000001\"\n--rng counter takes 1 to 1000000000 trajectories"},
      {{"--rng", "counter", "--traj", "0"},
       "mcsim layer: bad --traj value \"0\"\n--rng counter takes 1 to 1000000000 trajectories"},
  };
  for (const CountCase& c : cases) {
    const LayerParse parse = ParseLayerOptions(c.args);
    EXPECT_EQ(parse.error, c.error) << c.args[1];
    if (c.error.empty() && parse.options) {
      // An accepted count must be the same as a number and as the text kept beside it, also above
      // the table's limit.
      EXPECT_EQ(std::to_string(parse.options->params.run.tn), parse.options->params.run.tn_text.text.View());
    }
  }
}

}  // namespace
}  // namespace mcsim
