// mcsim as the ranks of an MPI job, started by mpirun as a user starts it:
// the same bytes as one process for any number of ranks, the table
// generator refused, and a job whose rank fails ends without a result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "batch/tests/program_run.h"

namespace mcsim {
namespace {

using testing::ProgramRun;
using testing::ReadFile;

// A scratch directory of the test's own, for the outputs of its runs.
class MpiProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("mcsim_mpi_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs `command` (quoted for the shell) with its outputs in the scratch directory.
  ProgramRun Run(const std::string& command) const {
    const std::string out = (dir_ / "out").string(), err = (dir_ / "err").string();
    const int status = std::system((command + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  static std::string Mpirun(int ranks) {
    // CI runs as root, on fewer cores than some cases' ranks.
    return std::string(MPIEXEC_PATH) + " --oversubscribe --allow-run-as-root -n " + std::to_string(ranks) + " ";
  }

  std::filesystem::path dir_;
};

// The printed lines, the JSON and the CSV of a run.
struct Outputs {
  ProgramRun run;
  std::string json, csv;
};

// Each case a test of its own, so that CTest runs them side by side.
class MpiSameBytes : public MpiProgram, public ::testing::WithParamInterface<const char*> {};

TEST_P(MpiSameBytes, OnOneThreeAndFourRanksAsInOneProcess) {
  const std::string options = std::string(GetParam()) + " --rng counter --seed 9 --json " +
                              (dir_ / "run.json").string() + " --csv " + (dir_ / "run.csv").string();
  const auto outputs = [&](const std::string& launcher) {
    Outputs o{Run(launcher + MCSIM_PATH + " " + options), ReadFile((dir_ / "run.json").string()),
              ReadFile((dir_ / "run.csv").string())};
    std::filesystem::remove(dir_ / "run.json");
    std::filesystem::remove(dir_ / "run.csv");
    return o;
  };
  const Outputs alone = outputs("");
  ASSERT_EQ(alone.run.status, 0) << alone.run.err;
  ASSERT_FALSE(alone.json.empty());
  for (const int ranks : {1, 3, 4}) {
    const Outputs job = outputs(Mpirun(ranks));
    EXPECT_EQ(job.run.status, 0) << ranks << " ranks: " << job.run.err;
    EXPECT_EQ(job.run.out, alone.run.out) << ranks << " ranks";
    EXPECT_TRUE(job.json == alone.json) << ranks << " ranks";
    EXPECT_TRUE(job.csv == alone.csv) << ranks << " ranks";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MpiSameBytes,
    ::testing::Values("layer --traj 5000 --film 79,196.97,19.3,300 --eo 30 --out-of-plot restart",  // restarts
                      "gas --traj 3000", "foil --bulk --traj 4000 --tilt 30",
                      "depth --traj 2500 --element 29"));  // sums of doubles, block by block

// More points than ranks (a point a rank) and fewer (a point's blocks over several ranks).
INSTANTIATE_TEST_SUITE_P(Sweeps, MpiSameBytes,
                         ::testing::Values("layer --traj 2000 --sweep eo=5:30:5",
                                           "foil --traj 3000 --sweep thickness=500:1500:1000",
                                           "depth --traj 1500 --sweep eo=10:20:10"));

TEST_F(MpiProgram, TheTableGeneratorIsRefusedOnSeveralRanksOnly) {
  const ProgramRun refused = Run(Mpirun(3) + MCSIM_PATH + " layer --traj 100 --seed 1");
  EXPECT_EQ(refused.status, 2);
  const std::string message =
      "mcsim layer: --rng table draws one sequence in one process and cannot be split over 3 ranks; use "
      "--rng counter\n";
  // Said once, by rank 0, for the whole job.
  EXPECT_EQ(refused.err.substr(0, message.size()), message);
  EXPECT_EQ(refused.err.find(message, 1), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out, "");

  const ProgramRun alone = Run(Mpirun(1) + MCSIM_PATH + " layer --traj 100 --seed 1");
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(alone.out, Run(std::string(MCSIM_PATH) + " layer --traj 100 --seed 1").out);
}

TEST_F(MpiProgram, ARankWithoutUsableDataEndsTheJobWithoutAResult) {
  // Rank 2 alone reads an empty data directory, as on a node without the files.
  std::filesystem::create_directories(dir_ / "empty");
  const std::string json = (dir_ / "depth.json").string();
  const std::string args = " depth --traj 3000 --rng counter --seed 2 --json " + json;
  const ProgramRun job = Run(std::string(MPIEXEC_PATH) + " --oversubscribe --allow-run-as-root -n 2 " + MCSIM_PATH +
                             args + " : -n 1 " + MCSIM_PATH + args + " --data " + (dir_ / "empty").string());
  EXPECT_NE(job.status, 0);
  EXPECT_NE(job.err.find("mcsim depth: rank 2 of 3: no usable "), std::string::npos) << job.err;
  EXPECT_NE(job.err.find("mcsim depth: rank 2 of 3 could not start its share, so the job has no result"),
            std::string::npos)
      << job.err;
  EXPECT_EQ(job.out, "");
  EXPECT_FALSE(std::filesystem::exists(json));
}

TEST_F(MpiProgram, ARankWhoseDataHoldOtherValuesEndsTheJobWithoutAResult) {
  // Rank 1 reads a copy of the data files with another copper K line, as on
  // a node with other files: its share would not be the same run.
  const std::filesystem::path beside = std::filesystem::path(MCSIM_PATH).parent_path();
  const std::filesystem::path other = dir_ / "other";
  std::filesystem::create_directories(other);
  for (const char* name : {"an_data", "aw_data", "aro_data", "ka_data", "la_data", "ma_data", "kab_data", "lab_data",
                           "mab_data"})
    std::filesystem::copy_file(beside / name, other / name);
  std::string ka = ReadFile((other / "ka_data").string());
  const std::size_t copper = ka.find("\nCu=8.0411;");
  ASSERT_NE(copper, std::string::npos);
  ka.replace(copper, 11, "\nCu=8.0500;");
  std::ofstream(other / "ka_data", std::ios::binary | std::ios::trunc) << ka;

  const std::string json = (dir_ / "depth.json").string();
  const std::string args = " depth --element 29 --traj 2000 --rng counter --seed 2 --json " + json;
  const ProgramRun job = Run(std::string(MPIEXEC_PATH) + " --oversubscribe --allow-run-as-root -n 1 " + MCSIM_PATH +
                             args + " : -n 2 " + MCSIM_PATH + args + " --data " + other.string());
  EXPECT_NE(job.status, 0);
  EXPECT_NE(job.err.find("mcsim depth: rank 1 of 3: its data files hold other values than rank 0's"),
            std::string::npos)
      << job.err;
  EXPECT_NE(job.err.find("mcsim depth: rank 1 of 3 read other data than rank 0, so the job has no result"),
            std::string::npos)
      << job.err;
  EXPECT_FALSE(std::filesystem::exists(json));
}

TEST_F(MpiProgram, AnOutputRankZeroCannotWriteFailsTheJob) {
  const ProgramRun job = Run(Mpirun(3) + MCSIM_PATH + " layer --traj 2000 --rng counter --seed 4 --json /dev/full");
  EXPECT_NE(job.status, 0);
  EXPECT_NE(job.err.find("mcsim layer: rank 0 of 3: cannot write /dev/full"), std::string::npos) << job.err;
}

}  // namespace
}  // namespace mcsim
