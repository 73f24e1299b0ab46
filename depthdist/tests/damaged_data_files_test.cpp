// mcsim depth on a copy of the delivered data files with iron's record
// damaged: every value its quantity cannot take is reported as an unusable
// file, with DEPTHMC's message and status 1, never a crash or a result.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/records/tests/scratch_directory.h"

namespace {

// Only read from here: the damaged values are written to copies in the scratch directory.
const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The status is the program's exit code, -1 when the pipe could not be opened, or 128 plus the
// signal number when a signal ended the process.
struct McsimRun {
  int status;
  std::string output;  // standard output and error
};

McsimRun RunDepth(const std::filesystem::path& data) {
  const std::string command = std::string(MC_MCSIM) + " depth --element 26 --traj 20 --seed 1 --data '" +
                              data.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  McsimRun run{0, {}};
  std::array<char, 256> buffer;
  // Output is read to its end before pclose, so a long report cannot fill the pipe and block the
  // child. The length goes to append because fread puts no terminating zero in the buffer.
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // A process ended by a signal has no exit code. Segmentation fault 11 becomes 139, which cannot
  // pass for the status 1 expected of a refusal.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(DamagedDataFiles, McsimDepthRefusesValuesTheirQuantityCannotTake) {
  mcshell::ScratchDirectory scratch;
  for (const char* name : {"an_data", "aw_data", "aro_data", "ka_data", "la_data", "ma_data", "kab_data",
                           "lab_data", "mab_data"}) {
    std::filesystem::copy_file(kDataDir / name, scratch.Path() / name);
  }
  // The undamaged copy has to run first: only then can a later refusal be put down to the one
  // value changed.
  const McsimRun intact = RunDepth(scratch.Path());
  ASSERT_EQ(intact.status, 0) << intact.output;
  EXPECT_NE(intact.output.find("Specimen=Fe (Iron)"), std::string::npos) << intact.output;

  struct Case {
    const char* file;
    const char* value;
  };
  constexpr Case kCases[] = {
      {"aro_data", "0"},     {"aro_data", "1e999"}, {"aro_data", "nan"}, {"aro_data", "-7.87"},
      {"aw_data", "0"},      {"aw_data", "1e999"},  {"kab_data", "-7"},  {"ka_data", "1e999"},
  };
  for (const Case& c : kCases) {
    const std::string intact_text = ReadAll(kDataDir / c.file);
    const std::size_t record = intact_text.find("Fe=");
    ASSERT_NE(record, std::string::npos) << c.file;
    const std::size_t end = intact_text.find(';', record);
    // Keeps the text up to and including "Fe=" (3 characters) and everything from the ';' on, so
    // only the number changes: "Fe=7.87;" would become "Fe=0;".
    scratch.Write(c.file, intact_text.substr(0, record + 3) + c.value + intact_text.substr(end));

    const McsimRun run = RunDepth(scratch.Path());
    EXPECT_EQ(run.status, 1) << c.file << " Fe=" << c.value << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("no usable ") + c.file), std::string::npos)
        << c.file << " Fe=" << c.value << "\n" << run.output;
    EXPECT_EQ(run.output.find("Range ="), std::string::npos) << c.file << " Fe=" << c.value << "\n" << run.output;
    // Restores the file so that the next case again has a single damaged value.
    scratch.Write(c.file, intact_text);
  }
}

}  // namespace
