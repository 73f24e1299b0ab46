// The calculators and the X-ray table, started by the file names the Tools
// menus use: found in the program directory, started there, and running.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "shell/platform/launch.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDirectory = MC_PROGRAM_DIR;

// The processes running `executable`.
std::set<int> ProcessesOf(const fs::path& executable) {
  std::set<int> pids;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code link_error;
    if (fs::read_symlink(entry.path() / "exe", link_error) == executable) pids.insert(std::stoi(name));
  }
  return pids;
}

class ProgramLaunchTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path ? std::optional<std::string>(path) : std::nullopt;
    // The test itself is not in the program directory: PATH leads there, as
    // it does for a program installed on it.
    setenv("PATH", kProgramDirectory.c_str(), 1);
  }
  void TearDown() override {
    platform::automation::RecordLaunches(false);
    saved_path_ ? setenv("PATH", saved_path_->c_str(), 1) : unsetenv("PATH");
  }
  std::optional<std::string> saved_path_;
};

TEST_P(ProgramLaunchTest, StartsFromTheProgramDirectory) {
  const std::string file_name = GetParam();
  std::string executable_name = file_name.substr(0, file_name.size() - 4);
  for (char& c : executable_name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const fs::path executable = fs::canonical(kProgramDirectory / executable_name);

  platform::automation::RecordLaunches(true);
  EXPECT_GT(platform::WinExec(file_name), 32);
  ASSERT_EQ(platform::automation::Launches().size(), 1u);
  EXPECT_EQ(fs::canonical(platform::automation::Launches()[0].path), executable);
  platform::automation::RecordLaunches(false);

  // A real start on the offscreen platform: the window opens and the program
  // keeps running until it is told to stop.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::set<int> before = ProcessesOf(executable);
  ASSERT_GT(platform::WinExec(file_name), 32);
  std::set<int> started;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (started.empty() && std::chrono::steady_clock::now() < deadline) {
    for (int pid : ProcessesOf(executable))
      if (!before.contains(pid)) started.insert(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(started.size(), 1u) << executable;
  const int pid = *started.begin();
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"), executable.parent_path())
      << "started in its own directory, beside its data files";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(ProcessesOf(executable).contains(pid)) << "still running";
  kill(pid, SIGTERM);
  while (ProcessesOf(executable).contains(pid) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

INSTANTIATE_TEST_SUITE_P(ToolsMenuNames, ProgramLaunchTest,
                         ::testing::Values("zsolid_w.exe", "ZVAPOR_W.EXE", "elemxray2.exe"));

}  // namespace
