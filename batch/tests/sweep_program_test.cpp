// Sweeps as a user runs them: each point is the single run of its values
// with the sweep's seed, in the grid's order, on any number of threads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "batch/tests/program_run.h"

namespace mcsim {
namespace {

using testing::Mcsim;
using testing::ProgramRun;

// The printed lines of a run without its "seed = " line.
std::string ResultLines(const std::string& out) { return out.substr(0, out.rfind("seed = ")); }

// Compares each sweep with separate runs of its points, first as JSON and then as printed text.
// All of them use seed 11, so a point must start again from the seed; if it carried on with the
// random numbers of the point before, the second point would already differ.
TEST(SweepProgram, EachPointEqualsTheSingleRunOfItsValues) {
  struct Case {
    const char* common;  // the options every point shares
    // The second film of the layer case stands here and not in `common`, because the single runs
    // give that film again with its swept thickness.
    const char* sweeps;
    std::vector<const char*> singles;  // each point's values as single options, in the grid's order
  };
  const Case cases[] = {
      {"layer --traj 60 --film 13,26.98,2.7,1000",
       "--film 6,12.011,2.25,2000 --sweep eo=10:20:10 --sweep film2.thickness=500:1000:500",
       {"--eo 10 --film 6,12.011,2.25,500", "--eo 10 --film 6,12.011,2.25,1000", "--eo 20 --film 6,12.011,2.25,500",
        "--eo 20 --film 6,12.011,2.25,1000"}},
      // A swept gas loses its name, as with --gas.
      {"gas --traj 40", "--sweep gas.z=7:8:1 --sweep pressure=0.5:1:0.5",
       {"--gas 7,1.286 --pressure 0.5", "--gas 7,1.286 --pressure 1", "--gas 8,1.286 --pressure 0.5",
        "--gas 8,1.286 --pressure 1"}},
      {"foil --traj 30 --tilt 20", "--sweep thickness=500:1500:1000", {"--thickness 500", "--thickness 1500"}},
      {"foil --bulk --traj 30 --out-of-plot restart", "--sweep eo=30:10:-20", {"--eo 30", "--eo 10"}},
      {"depth --traj 3 --element 29", "--sweep takeoff=20:40:20", {"--takeoff 20", "--takeoff 40"}},
  };
  for (const Case& c : cases) {
    const std::string sweep = std::string(c.common) + " " + c.sweeps + " --seed 11";
    const ProgramRun json = Mcsim(sweep + " --json -");
    // An ASSERT, since parsing the output of a failed run would throw and hide the program's own
    // message.
    ASSERT_EQ(json.status, 0) << sweep << ": " << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["seed"], 11);
    const nlohmann::json& points = document["points"];
    // The loop below reads points[i] for each single run, so the counts must match first.
    ASSERT_EQ(points.size(), c.singles.size()) << sweep;
    std::string lines;
    for (std::size_t i = 0; i < c.singles.size(); ++i) {
      const std::string single = std::string(c.common) + " " + c.singles[i] + " --seed 11";
      nlohmann::json point = points[i];
      // `point` records the swept values and has no counterpart in a single run; without it the
      // two documents must be equal in full.
      point.erase("point");
      EXPECT_TRUE(point == nlohmann::json::parse(Mcsim(single + " --json -").out)) << single;
      // The seed line is cut from each single run because the sweep prints it once, after the last
      // point.
      lines += ResultLines(Mcsim(single).out);
    }
    const ProgramRun printed = Mcsim(sweep);
    EXPECT_EQ(printed.out, lines + "seed = 11\n") << sweep;
    EXPECT_EQ(printed.err, "");
  }
}

// Takes the output on one thread as the reference and expects the same bytes from other thread
// counts. This fails if points are written as they finish instead of in the grid's order.
TEST(SweepProgram, PointsAndRowsComeInTheGridsOrderWhateverTheThreads) {
  const std::string sweep = "layer --traj 40 --seed 5 --sweep tilt=0:40:20 --sweep eo=10:30:10";
  const ProgramRun one = Mcsim(sweep + " --threads 1 --csv -");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(Mcsim(sweep + " --threads 7 --csv -").out, one.out);
  EXPECT_EQ(Mcsim(sweep + " --threads 1 --json -").out, Mcsim(sweep + " --threads 4 --json -").out);
  // Spare threads go to the points' own runs under the counter generator.
  const std::string counter = "gas --rng counter --traj 3000 --seed 5 --sweep pressure=1:2:1";
  // Two points cannot occupy seven threads by themselves, so this run also covers threads shared
  // out within a point.
  const ProgramRun counter_one = Mcsim(counter + " --threads 1 --json -");
  ASSERT_EQ(counter_one.status, 0) << counter_one.err;
  EXPECT_EQ(Mcsim(counter + " --threads 7 --json -").out, counter_one.out);

  std::istringstream rows(one.out);
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "tilt,eo,bs_coefficient,bs_coefficient_error,done,bse,interrupted");
  // Tilt was swept first and so changes slowest: its 0 stays for three rows while eo goes through
  // 10, 20 and 30.
  for (const char* point : {"0,10", "0,20", "0,30", "20,10", "20,20", "20,30", "40,10", "40,20", "40,30"}) {
    ASSERT_TRUE(std::getline(rows, row));
    std::vector<std::string> cells;
    std::istringstream line(row);
    // getline gives no cell after a trailing comma, so an empty last column would show up as six
    // cells in the count below.
    for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 7u) << row;
    EXPECT_EQ(cells[0] + "," + cells[1], point);
    // bs_coefficient is bse over the 40 trajectories, so a count of 10 would give 0.25. The
    // comparison is exact, which means the CSV must print enough digits to read back the same
    // double.
    EXPECT_EQ(std::stod(cells[2]), std::stod(cells[5]) / 40) << row;
    EXPECT_EQ(cells[4], "40");
    EXPECT_EQ(cells[6], "false");
  }
  // Nothing may follow the ninth row, not even a seed line.
  EXPECT_FALSE(std::getline(rows, row));
  const nlohmann::json document = nlohmann::json::parse(Mcsim(sweep + " --json -").out);
  EXPECT_EQ(document["sweep"], nlohmann::json::parse(R"([{"name": "tilt", "values": [0, 20, 40]},
                                                         {"name": "eo", "values": [10, 20, 30]}])"));
  // Index 5 is tilt value 5 / 3 = 1, which is 20, and eo value 5 % 3 = 2, which is 30.
  EXPECT_EQ(document["points"][5]["point"], nlohmann::json::parse(R"({"tilt": 20, "eo": 30})"));
}

TEST(SweepProgram, BadSpecificationsStopBeforeAnyRunWithStatus2) {
  struct Case {
    const char* args;
    const char* err;
  };
  // An out-of-range value is reported under its own option, --eo, even though it came from the
  // sweep. 1:500:0.01 would make 49901 points, well over the limit.
  const Case cases[] = {
      {"layer --sweep eo=5:30:0", "mcsim layer: --sweep eo=5:30:0: STEP must not be 0\n"},
      {"gas --sweep voltage=5:30:5", "mcsim gas: unknown --sweep name \"voltage\" (names: eo, traj, zoom, gas.z, "
                                     "gas.density, pressure, path, specimen.z, specimen.w, specimen.rho)\n"},
      {"foil --sweep eo=400:600:100 --json -",
       "mcsim foil: bad --eo value \"600\"\nInput a proper value!\n       (0.5<=Eo<=500)\n"},
      {"depth --sweep tilt=0:10:5 --sweep tilt=0:10:5", "mcsim depth: --sweep names tilt twice\n"},
      {"layer --sweep eo=1:500:0.01", "mcsim layer: --sweep gives more than 10000 points\n"},
      {"layer --sweep", "mcsim layer: --sweep needs a value\n"},
      {"layer --sweep eo=5:30:5 --png run.png",
       "mcsim layer: --png and --bmp draw a single run; they cannot be used with --sweep\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Mcsim(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    // With --json - a document would go to standard output, so an empty output shows that the
    // refusal came before anything was written.
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
}

TEST(SweepProgram, APointThatCannotRunIsReportedAndTheOthersKept) {
  // Below its M edge gold emits no X-rays.
  const ProgramRun run = Mcsim("depth --element 79 --traj 1 --seed 2 --sweep eo=1:3:2 --csv -");
  // Status 1 marks a sweep in which a point failed, as opposed to the 2 of a command line that was
  // refused before any run.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mcsim depth: at eo=1: Cannot excite X-rays!\n");
  std::istringstream rows(run.out);
  std::string header, first, second;
  std::getline(rows, header);
  std::getline(rows, first);
  std::getline(rows, second);
  EXPECT_EQ(header.rfind("eo,bs_coefficient,bs_coefficient_error,status,done,", 0), 0u) << header;
  EXPECT_EQ(first.find_first_not_of(','), 0u);
  // The failed point keeps its row and its swept value, so the rows still line up with the grid.
  EXPECT_EQ(first.substr(0, 2), "1,");
  EXPECT_EQ(second.rfind("3,", 0), 0u);
  EXPECT_NE(second.find(",completed,"), std::string::npos) << second;
  const nlohmann::json document =
      nlohmann::json::parse(Mcsim("depth --element 79 --traj 1 --seed 2 --sweep eo=1:3:2 --json -").out);
  // The failed point also keeps its place in the JSON array, with `error` giving the reason, and
  // the point at 3 kV stays at index 1.
  EXPECT_EQ(document["points"][0]["error"], "Cannot excite X-rays!");
  EXPECT_EQ(document["points"][1]["params"]["eo"], 3);
}

TEST(SweepProgram, HelpListsTheSweepNamesOfEachCommand) {
  struct Case {
    const char* command;
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {"layer", {"--sweep NAME=START:STOP:STEP", "film<N>.thickness", "substrate.rho", "--sweep eo=5:30:5"}},
      {"gas", {"--sweep NAME=START:STOP:STEP", "gas.density", "pressure", "specimen.z"}},
      {"foil", {"--sweep NAME=START:STOP:STEP", "thickness (foil only)", "--sweep thickness=500:5000:500"}},
      {"depth", {"--sweep NAME=START:STOP:STEP", "element, rho, eo, tilt, traj or takeoff"}},
  };
  for (const Case& c : cases) {
    const std::string help = Mcsim(std::string(c.command) + " --help").out;
    // Looks for fragments and not the whole help, so the layout around them may change without
    // breaking the test.
    for (const char* text : c.texts) EXPECT_NE(help.find(text), std::string::npos) << c.command << ": " << text;
  }
  const std::string usage = Mcsim("--help").out;
  for (const char* text : {"--sweep", "--rng counter --threads"})
    EXPECT_NE(usage.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace mcsim
