/*
 * Runs both writers on real files in a scratch directory made fresh for each test. Besides result
 * codes and contents, the tests count directory entries, which would reveal a temporary file left
 * behind.
 */
#include "shell/files/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes that run at the same time; remove_all clears what an
    // earlier process with the same id may have left.
    dir_ = fs::temp_directory_path() / ("replace_file_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // If a test ends while the directory is read-only, its entries could not be deleted without
    // this.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

const std::vector<std::uint8_t> kBytes = {'n', 'e', 'w'};

TEST_F(ReplaceFileTest, ReplacesAnExistingFileAndLeavesNothingElse) {
  const fs::path target = dir_ / "a.ico";
  std::ofstream(target) << "old contents";
  std::ofstream(dir_ / "_temp_.tmp") << "someone else's";
  ASSERT_EQ(ReplaceFile(target.string(), kBytes), ReplaceFileResult::kOk);
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Contents(dir_ / "_temp_.tmp"), "someone else's");
  // The two entries are the target and the unrelated file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ReplaceFileTest, FailuresKeepTheOldFile) {
  // A directory in the target's place: the new file cannot take it.
  fs::create_directories(dir_ / "taken.ico");
  EXPECT_EQ(ReplaceFile((dir_ / "taken.ico").string(), kBytes), ReplaceFileResult::kRenameFailed);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.ico"));
  // A folder that does not exist.
  EXPECT_EQ(ReplaceFile((dir_ / "none" / "a.ico").string(), kBytes), ReplaceFileResult::kCreateFailed);
  // No room for a temporary file (root may write anywhere).
  if (::geteuid() != 0) {
    std::ofstream(dir_ / "kept.ico") << "kept";
    // Creating a file needs write permission on the directory, so mkstemp fails here although the
    // target itself is writable.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFile((dir_ / "kept.ico").string(), kBytes), ReplaceFileResult::kCreateFailed);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Contents(dir_ / "kept.ico"), "kept");
  }
  // The directory taken.ico is there in both cases; kept.ico is added only when the test does not
  // run as root.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), geteuid() != 0 ? 2 : 1);
}

TEST_F(ReplaceFileTest, AnOutputFileIsReplacedThroughItsLinkAndADeviceWrittenInPlace) {
  const fs::path real = dir_ / "real.json";
  std::ofstream(real) << "old contents";
  // Owner-only access is narrower than a new file gets under the common umask 022, so a match
  // afterwards shows that the mode was carried over.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  // A relative link target is resolved from the link's own directory, so this names real.json
  // beside it.
  fs::create_symlink("real.json", dir_ / "link.json");
  ASSERT_EQ(WriteOutputFile((dir_ / "link.json").string(), kBytes), ReplaceFileResult::kOk);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_EQ(Contents(real), "new");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(WriteOutputFile((dir_ / "fresh.json").string(), kBytes), ReplaceFileResult::kOk);
  EXPECT_EQ(Contents(dir_ / "fresh.json"), "new");
  // The three entries are real.json, link.json and fresh.json.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

  // Replacing /dev/null would put a plain file in its place.
  EXPECT_EQ(WriteOutputFile("/dev/null", kBytes), ReplaceFileResult::kOk);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // On Linux /dev/full can be opened but fails writes for lack of space, which reaches the write
  // error rather than the open error.
  EXPECT_EQ(WriteOutputFile("/dev/full", kBytes), ReplaceFileResult::kWriteFailed);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace shell
