// The mcsim program as a user runs it: output bytes, messages and exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/json_text.h"
#include "batch/tests/program_run.h"

namespace {

using mcsim::testing::Mcsim;
using mcsim::testing::ProgramRun;
using mcsim::testing::ReadFile;

// Each call starts a new process, so equal output shows that the result depends on the arguments
// and not on anything left from an earlier run.
TEST(McsimProgram, SeededJsonRunPrintsTheSameBytesTwice) {
  const ProgramRun first = Mcsim("layer --seed 1234 --json -");
  const ProgramRun second = Mcsim("layer --seed 1234 --json -");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, "");
  // No --eo, --tilt or --traj is given, so the 15 kV, 0 degrees and 199 trajectories looked for
  // here are the built-in defaults.
  for (const char* key : {"\"seed\": 1234", "\"params\": {", "\"geometry\": {", "\"tally\": {", "\"done\": 199",
                          "\"pos_bins\": [", "\"neg_bins\": [", "\"energy_bins\": [", "\"lines\": [",
                          "\"  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=199\"", "\"BS coefficient = "})
    EXPECT_NE(first.out.find(key), std::string::npos) << key;
  // With --json - the document is the first thing on standard output, with no printed result lines
  // ahead of it.
  EXPECT_EQ(first.out.front(), '{');
  EXPECT_NE(Mcsim("layer --seed 1235 --json -").out, first.out);
}

TEST(McsimProgram, PrintsTheWindowsLinesAndTheSeed) {
  const ProgramRun run = Mcsim("layer --eo 20 --traj 50 --seed 77");
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string header, coefficient, seed;
  std::getline(lines, header);
  std::getline(lines, coefficient);
  std::getline(lines, seed);
  EXPECT_EQ(header, "  Eo(kV)=20;  Tilt(deg)=0;  Traj.No.=50");
  // rfind with position 0 can match only at the start of the string, which makes it a starts-with
  // test. The same idiom is used in the cases below.
  EXPECT_EQ(coefficient.rfind("BS coefficient = ", 0), 0u) << coefficient;
  EXPECT_EQ(coefficient.back(), '%');
  EXPECT_EQ(seed, "seed = 77");
  // Without --seed the program still has to print a seed line.
  const ProgramRun clocked = Mcsim("layer --traj 5");
  EXPECT_NE(clocked.out.find("seed = "), std::string::npos);
}

TEST(McsimProgram, BadValueGivesTheDialogMessageAndStatus2) {
  const ProgramRun run = Mcsim("layer --eo 700 --json -");
  EXPECT_EQ(run.status, 2);
  // The value is refused before any output, so not even the start of a JSON document appears.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mcsim layer: bad --eo value \"700\"\nInput a proper value!\n       (0.5<=Eo<=500)\n");
  // A missing or unknown command counts as a usage error and shares status 2 with a bad value.
  EXPECT_EQ(Mcsim("").status, 2);
  EXPECT_EQ(Mcsim("nope").status, 2);
}

TEST(McsimProgram, EveryCommandReplaysItsSeedAndRefusesBadValues) {
  struct Case {
    const char* command;
    const char* bad_value;
  };
  // Each row pairs a command with a value outside the range that command accepts. A new command
  // needs a row here to be covered.
  constexpr Case kCases[] = {
      {"layer", "--eo 700"}, {"gas", "--pressure 50"}, {"foil", "--tilt 90"}, {"depth", "--takeoff 95"},
  };
  for (const Case& c : kCases) {
    const std::string run = std::string(c.command) + " --seed 7 --json -";
    const ProgramRun first = Mcsim(run);
    ASSERT_EQ(first.status, 0) << c.command << ": " << first.err;
    EXPECT_EQ(Mcsim(run).out, first.out) << c.command;
    EXPECT_NE(first.out.find("\"lines\": ["), std::string::npos) << c.command;
    const ProgramRun bad = Mcsim(std::string(c.command) + " " + c.bad_value);
    EXPECT_EQ(bad.status, 2) << c.command;
    // Only the opening shared by the dialog messages is looked for, because the range printed
    // after it differs from option to option.
    EXPECT_NE(bad.err.find("Input a proper value!"), std::string::npos) << c.command << ": " << bad.err;
  }
}

TEST(McsimProgram, DepthFindsTheDataFilesBesideItselfFromAnyDirectory) {
  // The second argument makes the shell change into the temporary directory first, so the data
  // files cannot be found through the current directory.
  const ProgramRun run = Mcsim("depth --element 79 --eo 25 --traj 5 --seed 3", ::testing::TempDir());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("seed = 3"), std::string::npos) << run.out;
  const ProgramRun elsewhere = Mcsim("depth --element 79 --data /nonexistent-dir");
  // Unusable data gives status 1, while a bad argument gives 2. Only the start of the message is
  // compared, so further lines may follow it.
  EXPECT_EQ(elsewhere.status, 1);
  EXPECT_EQ(elsewhere.err.rfind("mcsim depth: no usable an_data in /nonexistent-dir\n", 0), 0u) << elsewhere.err;
}

TEST(McsimProgram, HelpListsTheOptions) {
  const ProgramRun run = Mcsim("layer --help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--eo", "--tilt", "--traj", "--film", "--substrate", "--seed", "--size",
                             "--out-of-plot", "--json", "--csv", "--png", "--bmp", "--view nbse|ebse",
                             "mcsim layer --seed 1 --png run.png"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  EXPECT_EQ(Mcsim("--help").status, 0);
}

TEST(McsimProgram, UsageNamesEveryCommand) {
  const ProgramRun help = Mcsim("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: mcsim COMMAND [options]\nCommands:\n  layer   electron trajectories", 0), 0u)
      << help.out;
  // The leading line break and two spaces tie each match to the start of an entry in the command
  // list. The names are padded to eight characters, so "gas" is followed by five spaces.
  for (const char* command : {"\n  gas     ", "\n  foil    ", "\n  depth   "})
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  const ProgramRun none = Mcsim("");
  EXPECT_EQ(none.out, "");
  // The usage text is the same in both cases, but it goes to standard output when asked for and to
  // standard error when the command is missing.
  EXPECT_EQ(none.err, help.out);
  const ProgramRun unknown = Mcsim("nope --eo 5");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "mcsim: unknown command 'nope'\n" + help.out);
  const ProgramRun version = Mcsim("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("mcsim 1.", 0), 0u) << version.out;
  for (const char* command : {"gas", "foil", "depth"}) {
    const ProgramRun run = Mcsim(std::string(command) + " -h");
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out.rfind("Usage: mcsim " + std::string(command) + " [options]\n", 0), 0u) << run.out;
  }
}

TEST(McsimProgram, WritesBinsAsCsvAndJsonFiles) {
  // The process id keeps these files apart from those of other test processes running at the same
  // time.
  const std::string stem = ::testing::TempDir() + "mcsim_files_" + std::to_string(getpid());
  const ProgramRun run = Mcsim("layer --seed 9 --traj 100 --csv " + stem + ".csv --json " + stem + ".json");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string csv = ReadFile(stem + ".csv");
  EXPECT_EQ(csv.rfind("distribution,bin,count\nspatial,-100,", 0), 0u);
  EXPECT_NE(csv.find("\nspatial,100,"), std::string::npos);
  EXPECT_NE(csv.find("\nenergy,40,"), std::string::npos);
  // One header line, 201 spatial bins from -100 to 100 and 41 energy bins ending at 40 make 243
  // lines, and the last one also ends in a line break.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 201 + 41);
  EXPECT_NE(ReadFile(stem + ".json").find("\"done\": 100"), std::string::npos);
}

TEST(McsimProgram, UnwritableOutputIsReportedWithStatus1) {
  const ProgramRun run = Mcsim("layer --traj 5 --json /nonexistent-dir/run.json");
  EXPECT_EQ(run.status, 1);
  // Here there was no earlier file, so the message lacks the note, expected further down, that the
  // file is left as it was.
  EXPECT_EQ(run.err, "mcsim layer: cannot write /nonexistent-dir/run.json\n");
}

// A scratch directory of its own for each case.
class McsimFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("mcsim_files_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, since the cases compare the
    // complete directory listing.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  // GoogleTest calls this even after a failed ASSERT in the test body, so the directory does not
  // outlive the case.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // directory_iterator gives entries in no specified order, so they are sorted to make the lists
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path dir_;
};

TEST_F(McsimFiles, AWriteThatFailsLeavesThePreviousOutputAsItWas) {
  // Under a limit of 1 KiB a file can be started but not finished.
  for (const char* option : {"--json", "--csv"}) {
    const std::string path = (dir_ / "out").string();
    // The stream is a temporary that closes at the end of this statement, so the old content is on
    // disk before the program starts.
    std::ofstream(path) << "previous run\n";
    const ProgramRun run = Mcsim(std::string("layer --traj 5 --seed 1 ") + option + " " + path, "", "ulimit -f 1");
    // Going over the file size limit raises a signal that ends a process by default. Status 1
    // therefore shows that the program survived it and reported the failed write itself.
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.err, "mcsim layer: cannot write " + path + "; the file is left as it was\n") << option;
    EXPECT_EQ(ReadFile(path), "previous run\n") << option;
    EXPECT_EQ(Entries(), std::vector<std::string>{"out"}) << option << ": no temporary file is left";
  }
}

TEST_F(McsimFiles, JsonAndCsvToOneFileAreRefused) {
  const std::string path = (dir_ / "out").string();
  // Three spellings of one path: identical, with a "." component and with a doubled slash.
  // Comparing the argument strings alone would miss the last two, and the file does not exist yet
  // when the check is made.
  for (const std::string& csv : {path, (dir_ / "." / "out").string(), dir_.string() + "//out"}) {
    const ProgramRun run = Mcsim("layer --traj 5 --seed 1 --json " + path + " --csv " + csv);
    EXPECT_EQ(run.status, 2) << csv;
    EXPECT_EQ(run.out, "") << csv;
    EXPECT_EQ(run.err, "mcsim layer: --json and --csv cannot both write to the same file\n") << csv;
    // An empty directory shows that the refusal came before either output was created.
    EXPECT_EQ(Entries(), std::vector<std::string>{}) << csv;
  }
}

TEST(McsimProgram, AFullStandardOutputIsReportedWithStatus1) {
  constexpr const char* kCases[] = {
      "layer --traj 5 --seed 1", "layer --traj 5 --seed 1 --json -", "layer --traj 5 --seed 1 --csv -",
      "gas --traj 5 --seed 1",   "foil --traj 5 --seed 1 --json -",  "depth --traj 3 --seed 1 --csv -",
  };
  for (const std::string args : kCases) {
    // /dev/full opens normally but fails each write as if the disk were full. The output does not
    // go to the file that Mcsim reads back, so run.out says nothing here and is not compared.
    const ProgramRun run = Mcsim(args, "", "", "/dev/full");
    EXPECT_EQ(run.status, 1) << args;
    // The command is the text before the first space, so "gas --traj 5 --seed 1" gives "gas".
    const std::string command = args.substr(0, args.find(' '));
    EXPECT_EQ(run.err, "mcsim " + command + ": cannot write standard output\n") << args;
  }
}

TEST_F(McsimFiles, NamesInTheDataFilesCodePageComeOutAsUtf8Json) {
  // The test edits one data file, so it works on copies and leaves the ones beside the program
  // untouched.
  for (const char* file : {"an_data", "aw_data", "aro_data", "ka_data", "la_data", "ma_data", "kab_data",
                           "lab_data", "mab_data"})
    std::filesystem::copy_file(std::filesystem::path(MCSIM_PATH).parent_path() / file, dir_ / file);
  std::string names = ReadFile((dir_ / "an_data").string());
  // 9 is the length of "Fe (Iron)". The byte e9 is an accented e in Latin-1 and is not valid UTF-8
  // on its own, so it has to come out as the two bytes c3 a9.
  names.replace(names.find("Fe (Iron)"), 9, "Fe (Fer \xe9)");
  std::ofstream(dir_ / "an_data", std::ios::binary | std::ios::trunc) << names;
  const ProgramRun run = Mcsim("depth --element 26 --traj 3 --seed 1 --json - --data " + dir_.string());
  ASSERT_EQ(run.status, 0) << run.err;
  const mcsim::Json json = mcsim::Json::parse(run.out);
  EXPECT_EQ(json["params"]["name"], "Fe (Fer \xc3\xa9)");
  // The name also appears inside the first printed line, which has to be converted as well as the
  // name parameter.
  EXPECT_NE(json["lines"][0].get<std::string>().find("Specimen=Fe (Fer \xc3\xa9);"), std::string::npos);
}

}  // namespace
