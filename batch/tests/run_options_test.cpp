/*
 * Checks the options that the run commands share: their defaults and given values, the exact text
 * of each refusal, the rule that JSON and CSV need two targets, and the layout of the help.
 * RunOnlyLine registers those options and nothing else, so ParseCommandOptions can drive them like
 * a whole command. Asking and Tall do this with two different text tables, and the tests read
 * `options` or `error` of what comes back. The help test builds its command line itself, because
 * it needs the parser's message instead of the options.
 */
#include "batch/run_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_line.h"

namespace mcsim {
namespace {

// A command of nothing but the shared options, as `Texts` describes them.
template <const RunOptionTexts& Texts>
struct RunOnlyLine {
  using Options = RunOptions;
  // Registers the options against the `options` member, the same object that Finish checks, so
  // registering comes first and checking last.
  explicit RunOnlyLine(CLI::App& command) { AddRunOptions(command, options, Texts); }
  std::optional<std::string> Finish() { return CheckRunOptions(options); }
  RunOptions options;
};

// The tables are objects at namespace scope because a reference template parameter needs an object
// with static storage. They differ in the lowest height, 100 against 200, and in --out-of-plot,
// which Asking accepts and Tall refuses as an unknown option.
const RunOptionTexts kAsking{.min_height = 100, .out_of_plot = "the answer", .json = "json", .csv = "csv", .sweep = ""};
const RunOptionTexts kTall{.min_height = 200, .out_of_plot = "", .json = "json", .csv = "csv", .sweep = ""};

// The name given here is the one in the messages, so refusals from this command start with "mcsim
// run:" and those from Tall with "mcsim tall:".
CommandParse<RunOptions> Asking(std::vector<std::string_view> args) {
  return ParseCommandOptions<RunOnlyLine<kAsking>>("run", args);
}
CommandParse<RunOptions> Tall(std::vector<std::string_view> args) {
  return ParseCommandOptions<RunOnlyLine<kTall>>("tall", args);
}

TEST(RunOptions, DefaultsAndGivenValues) {
  const CommandParse<RunOptions> defaults = Asking({});
  ASSERT_TRUE(defaults.options) << defaults.error;
  // A seed that was not given stays empty instead of becoming 0, since 0 is itself a valid seed.
  EXPECT_FALSE(defaults.options->seed);
  EXPECT_EQ(defaults.options->width, 640);
  EXPECT_EQ(defaults.options->height, 480);
  EXPECT_FALSE(defaults.options->restart_out_of_plot);
  EXPECT_EQ(defaults.options->json_path, "");
  EXPECT_EQ(defaults.options->csv_path, "");
  EXPECT_EQ(defaults.options->rng, RngKind::kTable);
  EXPECT_EQ(ThreadCount(*defaults.options, false), 1);
  // The flag matters when --threads is absent: false gives one thread, true a count that depends
  // on the machine, so no more than a lower bound can be checked. With --threads 3 below, 3 is
  // returned even for false.
  EXPECT_GE(ThreadCount(*defaults.options, true), 1);

  // --seed comes in both spellings, joined by `=` and as a separate word, and the later 65535
  // replaces the 0. The size touches both limits at once: 10000 for the width and 100 for this
  // command's height.
  const CommandParse<RunOptions> given = Asking({"--seed=0", "--size", "10000x100", "--out-of-plot", "restart",
                                                 "--json", "-", "--csv", "bins.csv", "--seed", "65535"});
  ASSERT_TRUE(given.options) << given.error;
  EXPECT_EQ(given.options->seed, 65535);  // the last value given wins
  EXPECT_EQ(given.options->width, 10000);
  EXPECT_EQ(given.options->height, 100);
  EXPECT_TRUE(given.options->restart_out_of_plot);
  EXPECT_EQ(given.options->json_path, "-");
  EXPECT_EQ(given.options->csv_path, "bins.csv");
  const CommandParse<RunOptions> counter = Asking({"--rng", "counter", "--threads", "3"});
  ASSERT_TRUE(counter.options) << counter.error;
  EXPECT_EQ(counter.options->rng, RngKind::kCounter);
  EXPECT_EQ(ThreadCount(*counter.options, false), 3);
  // Without --engine the value stays kAuto, which keeps "not chosen" apart from a request for
  // scalar or batch. The lines that do name an engine also pass --rng counter, because --engine is
  // refused with the table.
  EXPECT_EQ(counter.options->engine, EngineKind::kAuto);
  EXPECT_EQ(Tall({"--rng", "counter", "--engine", "scalar"}).options->engine, EngineKind::kScalar);
  EXPECT_EQ(Tall({"--rng", "counter", "--engine", "batch"}).options->engine, EngineKind::kBatch);
  EXPECT_EQ(Asking({"--rng", "counter", "--engine", "scalar"}).options->engine, EngineKind::kScalar);
  // The last value wins here too, even when it goes back to the default.
  EXPECT_FALSE(Asking({"--out-of-plot", "restart", "--out-of-plot", "continue"}).options->restart_out_of_plot);
  // Only the value that counts is checked.
  EXPECT_EQ(Asking({"--seed", "70000", "--seed", "3"}).options->seed, 3);

  // 200 is the lowest height Tall takes; 199 is among the refused values of the next test.
  const CommandParse<RunOptions> tall = Tall({"--size", "100x200"});
  ASSERT_TRUE(tall.options) << tall.error;
  EXPECT_EQ(tall.options->height, 200);
}

TEST(RunOptions, RefusedValuesNameTheRule) {
  struct Case {
    // Selects Tall when true and Asking when false. The choice also changes the wording of the
    // --size rule: one shared lower limit reads "each from 100 to 10000", while Tall's 100 by 200
    // has to be spelt out as two corners.
    bool tall;
    std::vector<std::string_view> args;
    const char* error;
  };
  // Several numbers lie just past a limit: 65536 and -1 for the seed, 99 and 10001 for the size, 0
  // and 1025 for the threads. The misspelt engines come with --rng counter so that the name is the
  // one thing wrong with the line.
  const std::vector<Case> kCases = {
      {false, {"--seed", "65536"}, "mcsim run: --seed takes a whole number from 0 to 65535"},
      {false, {"--seed", "-1"}, "mcsim run: --seed takes a whole number from 0 to 65535"},
      {false, {"--seed", "1.5"}, "mcsim run: --seed takes a whole number from 0 to 65535"},
      {false, {"--seed", ""}, "mcsim run: --seed takes a whole number from 0 to 65535"},
      {false, {"--size", "99x480"}, "mcsim run: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {false, {"--size", "640x10001"}, "mcsim run: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {false, {"--size", "640x"}, "mcsim run: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {false, {"--size", "640x480x2"}, "mcsim run: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {true, {"--size", "640x199"}, "mcsim tall: --size takes WxH, from 100x200 to 10000x10000 pixels, such as 640x480"},
      {false, {"--rng", "philox"}, "mcsim run: --rng takes table or counter"},
      {false, {"--threads", "0"}, "mcsim run: --threads takes a whole number from 1 to 1024"},
      {false, {"--threads", "1025"}, "mcsim run: --threads takes a whole number from 1 to 1024"},
      {false, {"--out-of-plot", "yes"}, "mcsim run: --out-of-plot takes continue or restart"},
      {true, {"--out-of-plot", "restart"}, "mcsim tall: unknown option '--out-of-plot' (see mcsim tall --help)"},
      {false, {"--json", "-", "--csv", "-"}, "mcsim run: --json and --csv cannot both write to standard output"},
      {false, {"--json"}, "mcsim run: --json needs a value"},
      {false, {"--engine", "vector", "--rng", "counter"}, "mcsim run: --engine takes scalar or batch"},
      {true, {"--engine", "fast", "--rng", "counter"}, "mcsim tall: --engine takes scalar or batch"},
      {true, {"--engine", "batch"},
       "mcsim tall: --engine takes effect with --rng counter only; the table runs one trajectory at a time"},
      {false, {"--engine", "scalar", "--rng", "table"},
       "mcsim run: --engine takes effect with --rng counter only; the table runs one trajectory at a time"},
  };
  for (const Case& c : kCases) {
    const CommandParse<RunOptions> parse = c.tall ? Tall(c.args) : Asking(c.args);
    EXPECT_FALSE(parse.options) << c.error;
    // The whole message is compared, so a change of wording in the options has to be made here as
    // well.
    EXPECT_EQ(parse.error, c.error);
  }
}

TEST(RunOptions, JsonAndCsvMustNameTwoFilesHoweverTheyAreSpelt) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("run_options_" + std::to_string(::getpid()));
  // Leftovers of an earlier process with the same id have to go first, because create_symlink and
  // create_hard_link throw when their target name is already taken.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sub");
  const std::string out = (dir / "out").string(), made = (dir / "made").string();
  // The temporary stream closes at the end of this statement, so the file exists before the hard
  // link to it is made. `out` is not created, which leaves it as the case of a file known by its
  // path alone.
  std::ofstream(made) << "an earlier run";
  std::filesystem::create_symlink(made, dir / "link");
  // A hard link resolves to its own path, not to that of `made`, so comparing resolved paths would
  // miss it; the two names match only as the same file on disk.
  std::filesystem::create_hard_link(made, dir / "hard");
  struct Case {
    std::string json, csv;
    bool refused;
  };
  const std::vector<Case> kCases = {
      // Files that do not exist yet, by their paths.
      {out, out, true},
      {out, (dir / "." / "out").string(), true},
      {out, (dir / "sub" / ".." / "out").string(), true},
      {out, dir.string() + "//out", true},
      {out, (dir / "sub" / "out").string(), false},
      // An existing file, by what it is.
      {made, (dir / "link").string(), true},
      {(dir / "hard").string(), made, true},
      {made, out, false},
      {"-", made, false},
  };
  for (const Case& c : kCases) {
    const CommandParse<RunOptions> parse = Asking({"--json", c.json, "--csv", c.csv});
    // An accepted pair leaves the error empty, so this one comparison covers both outcomes.
    EXPECT_EQ(parse.error, c.refused ? "mcsim run: --json and --csv cannot both write to the same file" : "")
        << c.json << " " << c.csv;
  }
  // The loop uses EXPECT and not ASSERT, so the directory is removed even after a mismatch.
  std::filesystem::remove_all(dir);
}

TEST(RunOptions, HelpListsThemInTheirGroupsWithHelpLast) {
  const std::unique_ptr<CLI::App> mcsim = NewMcsimApp();
  CLI::App& command = AddCommand(*mcsim, "run");
  command.description("Runs.");
  command.footer("The end.");
  RunOptions options;
  AddRunOptions(command, options, kAsking);
  // Help wins over a bad value: "bad" is no seed, yet the -h after it still yields the help text
  // and not a refusal.
  const ParsedArguments parsed = ParseArguments(*mcsim, {"run", "--seed", "bad", "-h"});
  ASSERT_TRUE(parsed.help);
  // Descriptions start in column 22. "--rng table|counter" with its indent takes 21 characters and
  // just fits, while "--engine scalar|batch" takes 23, so its description moves to the next line.
  EXPECT_EQ(parsed.message,
            "Usage: mcsim run [options]\n"
            "Runs.\n"
            "\n"
            "Run:\n"
            "  --seed N            random seed 0 to 65535, to replay a run exactly;\n"
            "                      without it the seed comes from the clock and is printed\n"
            "  --rng table|counter random numbers: table (the default) replays the\n"
            "                      window bit for bit on one thread; counter gives\n"
            "                      the same bytes on any number of threads\n"
            "  --threads N         threads to run on (default: the machine's cores\n"
            "                      for a sweep or --rng counter, one otherwise)\n"
            "  --engine scalar|batch\n"
            "                      with --rng counter: batch runs the trajectories in\n"
            "                      SIMD lanes (the default), scalar one at a time;\n"
            "                      both give the same bytes\n"
            "  --size WxH          plot size in pixels the run is laid out for (640x480)\n"
            "  --out-of-plot continue|restart\n"
            "                      the answer\n"
            "\n"
            "Output:\n"
            "  --json PATH         json\n"
            "  --csv PATH          csv\n"
            "  --png PATH          the picture the window shows after the run, below its\n"
            "                      icon bar, at --size, as a PNG file\n"
            "  --bmp PATH          the same picture as the 16-colour BMP file the window's\n"
            "                      Save As writes\n"
            "  --help              this text\n"
            "\n"
            "The end.\n"
            "\n"
            "The picture the window shows after a run, as a PNG file:\n"
            "  mcsim run --seed 1 --png run.png\n");
}

}  // namespace
}  // namespace mcsim
