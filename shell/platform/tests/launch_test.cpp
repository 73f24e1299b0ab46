// Program launch: how classic file names resolve, what a started program
// receives, and the failure results.
#include "shell/platform/launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of its statement. That matters for programs that are
// really started, since the kernel refuses to execute a file still open for writing.
fs::path WriteProgram(const fs::path& path, const std::string& text, bool executable = true) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
  return path;
}

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name into the pattern itself, so root_ takes the string only after
    // the call.
    std::string pattern = (fs::path(::testing::TempDir()) / "launch_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    first_ = root_ / "first";
    second_ = root_ / "second";
    fs::create_directories(first_);
    fs::create_directories(second_);
    const char* path = std::getenv("PATH");
    // Copied, because the setenv in SetPath may invalidate getenv's pointer. nullopt keeps an
    // unset variable apart from an empty one.
    saved_path_ = path ? std::optional<std::string>(path) : std::nullopt;
    saved_directory_ = fs::current_path();
    // Four entries: a relative one, first, an empty one, which by convention means the current
    // directory, and second. Only the two absolute ones may yield a program.
    SetPath("relative:" + first_.string() + "::" + second_.string());
    // While recording is on, WinExec notes what it would start and starts nothing.
    automation::RecordLaunches(true);
  }
  void TearDown() override {
    automation::RecordLaunches(false);
    saved_path_ ? setenv("PATH", saved_path_->c_str(), 1) : unsetenv("PATH");
    // Leaves root_ before it is removed, since a test may have made it the current directory.
    fs::current_path(saved_directory_);
    fs::remove_all(root_);
    // These files lie outside root_, so remove_all does not reach them.
    for (const fs::path& path : beside_) fs::remove(path);
  }

  static void SetPath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

  // A program in the directory of the running test executable.
  fs::path WriteBeside(const std::string& name) {
    // The link names the real executable, whatever the current directory is.
    const fs::path path = fs::read_symlink("/proc/self/exe").parent_path() / name;
    beside_.push_back(path);
    return WriteProgram(path, "#!/bin/sh\n");
  }

  // The path a launch of `file_name` resolves to; empty when not found.
  std::string Resolve(const std::string& file_name) {
    const int result = WinExec(file_name);
    EXPECT_FALSE(automation::Launches().empty()) << file_name;
    // EXPECT_FALSE does not leave the function, so the list is tested again before back(), which
    // needs an element.
    if (automation::Launches().empty()) return "";
    const automation::LaunchRecord record = automation::Launches().back();
    EXPECT_EQ(record.file_name, file_name);
    // Results above 32 mean success, so they must come with a path, and 32 or less without one.
    EXPECT_EQ(result > 32, !record.path.empty()) << file_name << " gave " << result;
    if (record.path.empty()) {
      EXPECT_EQ(result, kLaunchFileNotFound) << file_name;
    }
    return record.path;
  }

  fs::path root_, first_, second_, saved_directory_;
  std::vector<fs::path> beside_;
  std::optional<std::string> saved_path_;
};

TEST_F(LaunchTest, ResolvesClassicNamesOnThePath) {
  WriteProgram(second_ / "zsolid_w", "#!/bin/sh\n");
  WriteProgram(first_ / "elemxray2", "#!/bin/sh\n");
  WriteProgram(second_ / "elemxray2", "#!/bin/sh\n");
  WriteProgram(first_ / "snapimg2", "#!/bin/sh\n", false);
  WriteProgram(second_ / "snapimg2", "#!/bin/sh\n");
  fs::create_directories(first_ / "picview2");
  WriteProgram(second_ / "picview2", "#!/bin/sh\n");
  WriteProgram(root_ / "hidden", "#!/bin/sh\n");
  fs::create_directories(root_ / "relative");
  WriteProgram(root_ / "relative" / "local", "#!/bin/sh\n");
  // Makes hidden and relative/local reachable through the empty and the relative PATH entry, so
  // their cases fail if either entry is searched.
  fs::current_path(root_);

  struct Case {
    std::string file_name;
    std::string expected;  // empty: not found
  };
  const Case cases[] = {
      {"zsolid_w.exe", (second_ / "zsolid_w").string()},
      {"ZSOLID_W.EXE", (second_ / "zsolid_w").string()},
      {"zsolid_w", (second_ / "zsolid_w").string()},
      {"elemxray2.exe", (first_ / "elemxray2").string()},  // the first PATH entry wins
      {"snapimg2.exe", (second_ / "snapimg2").string()},   // not executable in first
      {"picview2.exe", (second_ / "picview2").string()},   // a directory in first
      {"zvapor_w.exe", ""},
      {"local", ""},   // only in a relative PATH entry
      {"hidden", ""},  // only in the current directory, the empty PATH entry
      {"second/zsolid_w.exe", ""},
      {(second_ / "zsolid_w").string(), ""},
      {"../second/zsolid_w", ""},
      {".exe", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resolve(c.file_name), c.expected) << "file name \"" << c.file_name << "\"";
  }
}

TEST_F(LaunchTest, PrefersTheProgramBesideTheRunningOne) {
  // The process id keeps the name clear of real programs and of other runs of this test.
  const std::string name = "mcsuite_launch_probe_" + std::to_string(getpid());
  const fs::path beside = WriteBeside(name);
  WriteProgram(first_ / name, "#!/bin/sh\n");
  // A copy also lies in first_, so the result shows that the program's own directory comes before
  // PATH. The capital .EXE is dropped as well.
  EXPECT_EQ(Resolve(name + ".EXE"), beside.string());
}

TEST_F(LaunchTest, RecordingStartsAFreshList) {
  WinExec("zvapor_w.exe");
  ASSERT_EQ(automation::Launches().size(), 1u);
  // Recording is already on; switching it on again must still empty the list.
  automation::RecordLaunches(true);
  EXPECT_TRUE(automation::Launches().empty());
}

// A real start: the program runs detached in its own directory with no
// arguments.
TEST_F(LaunchTest, StartsTheProgramInItsDirectoryWithoutArguments) {
  automation::RecordLaunches(false);
  const fs::path marker = second_ / "started";
  // The script writes its argument count and directory under a temporary name and then renames the
  // file, so the wait below never sees a half-written marker. mv has its full path because PATH
  // holds only the test's directories.
  WriteProgram(second_ / "zsolid_w",
               "#!/bin/sh\necho \"$# $(pwd)\" > started.tmp\n/bin/mv started.tmp started\n");
  // The caller stays in root_, so second_ in the output shows that the launch changed the
  // directory for the program.
  fs::current_path(root_);
  EXPECT_GT(WinExec("zsolid_w.exe"), 32);
  // WinExec does not report when the program is done, so the test looks for the marker for up to
  // ten seconds. Without it the text stays empty and the comparison fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream stream(marker);
  std::ostringstream text;
  text << stream.rdbuf();
  EXPECT_EQ(text.str(), "0 " + fs::canonical(second_).string() + "\n");
}

TEST_F(LaunchTest, AFileTheSystemCannotStartIsAFailure) {
  automation::RecordLaunches(false);
  // Marked executable but with neither a #! line nor a binary format, so the file is found and the
  // system then refuses to run it.
  WriteProgram(second_ / "picview2", "not a program\n");
  const int result = WinExec("picview2.exe");
  EXPECT_LE(result, 32);
  // A file that is there but cannot start must give another code than a missing one.
  EXPECT_NE(result, kLaunchFileNotFound);
  EXPECT_EQ(WinExec("zvapor_w.exe"), kLaunchFileNotFound);
}

}  // namespace
}  // namespace platform
