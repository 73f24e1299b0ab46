// The installer's rules that need no window: message texts, the decisions
// taken from the version library's answer bits, paths and time stamps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "installer/app/install_files.h"
#include "installer/app/install_paths.h"
#include "installer/app/install_strings.h"
#include "installer/core/version_install.h"
#include "installer/tests/test_support.h"

namespace installer {
namespace {

TEST(InstallStrings, MessagesAreFilledWhole) {
  // The path has 301 characters, so a formatter that worked in a short fixed buffer would fail
  // here.
  const std::string long_path = "/" + std::string(300, 'd');
  EXPECT_EQ(FormatMessage(LoadString(kCannotCreateDirectory), {long_path}),
            "The " + long_path + " directory cannot be created.  Enter another directory or try another drive.")
      << "a long path is never cut";
  EXPECT_EQ(FormatMessage(LoadString(kNotEnoughSpace), {"/home/user/suite", "5000000", "974"}),
            "The file system of /home/user/suite contains 5000000K of free disk space.  Install requires a "
            "minimum of 974K.  Please select another directory.");
  EXPECT_EQ(FormatMessage("100% of %s", {"x"}), "100% of x") << "a lone % stays";
  EXPECT_EQ(LoadString(1011), "") << "no such string";
}

TEST(InstallFiles, ErrorBitsChooseTheLastMessageOfTheList) {
  struct Case {
    std::uint32_t bits;
    int message;
  };
  // The rows with two bits fix which message wins when several apply. Creation failing for lack of
  // space reports the space, and write protection beats a file in use.
  constexpr Case kCases[] = {
      {0, 0},
      {VIF_TEMPFILE | VIF_MISMATCH, 0},
      {VIF_CANNOTREADSRC, 0},
      {VIF_WRITEPROT, kWriteProtected},
      {VIF_FILEINUSE, kFileInUse},
      {VIF_CANNOTCREATE | VIF_OUTOFSPACE, kOutOfSpace},          // the cause after the failure
      {VIF_CANNOTRENAME | VIF_ACCESSVIOLATION, kAccessViolation},
      {VIF_SHARINGVIOLATION | VIF_TEMPFILE, kSharingViolation},
      {VIF_CANNOTDELETE, kCannotDelete},
      {VIF_OUTOFMEMORY | VIF_CANNOTREADDST, kCannotReadExisting},
      {VIF_WRITEPROT | VIF_FILEINUSE, kWriteProtected},
  };
  // The bits are printed in hex so that a failing row can be matched to its flags.
  for (const Case& c : kCases) EXPECT_EQ(InstallErrorMessage(c.bits), c.message) << std::hex << c.bits;
}

TEST(InstallFiles, MismatchReasonPrefersTypeThenCodePageLanguageAndAge) {
  EXPECT_EQ(MismatchReason(VIF_MISMATCH), kMismatch);
  EXPECT_EQ(MismatchReason(VIF_MISMATCH | VIF_SRCOLD), kSourceOlder);
  // VIF_MISMATCH is absent from here on: the detail bits alone have to give the reason.
  EXPECT_EQ(MismatchReason(VIF_SRCOLD | VIF_DIFFLANG), kDifferentLanguage);
  EXPECT_EQ(MismatchReason(VIF_DIFFLANG | VIF_DIFFCODEPG), kDifferentCodePage);
  EXPECT_EQ(MismatchReason(VIF_DIFFCODEPG | VIF_DIFFTYPE | VIF_SRCOLD), kDifferentType);
}

TEST(InstallPaths, TypedPathsAreCompletedAndChecked) {
  const std::string cwd = std::filesystem::current_path().string();
  ::setenv("HOME", "/home/tester", 1);
  EXPECT_EQ(CompletePath("suite"), cwd + "/suite") << "relative to the current directory";
  // The "~" takes the value of HOME set above, and the closing slash is dropped.
  EXPECT_EQ(CompletePath("~/mcsuite/"), "/home/tester/mcsuite");
  // The double slash counts as one, "a/.." cancels itself out and the final "." goes with its
  // slash, which leaves /opt/suite.
  EXPECT_EQ(CompletePath("/opt//a/../suite/."), "/opt/suite");
  // Backslashes count as separators although Linux allows them in file names.
  EXPECT_EQ(CompletePath("\\opt\\suite"), "/opt/suite");
  EXPECT_EQ(CompletePath(""), "");
  const std::string long_root = "/" + std::string(200, 'p');
  // Guards the input of the next check, which would prove nothing with a root of 65 characters or
  // fewer.
  EXPECT_GT(long_root.size(), 65u);
  EXPECT_TRUE(RootFitsPathLimit(long_root)) << "a Linux path is longer than 65 characters";
  // This root has PATH_MAX - 49 characters. It is still shorter than PATH_MAX but is refused, so
  // the check has to keep some length in reserve.
  EXPECT_FALSE(RootFitsPathLimit("/" + std::string(PATH_MAX - 50, 'p')));
}

TEST(InstallPaths, FreeSpaceOfAMissingDirectoryIsItsFileSystemsAndWide) {
  testing::TempDir dir;
  const auto here = FreeSpaceK(dir.path());
  // ASSERT ends the test before an empty optional could be dereferenced below.
  ASSERT_TRUE(here);
  const auto below = FreeSpaceK(dir / "not/yet/made");
  ASSERT_TRUE(below);
  // The tolerance of 1024K allows for other programs writing to the same file system between the
  // two calls.
  EXPECT_NEAR(static_cast<double>(*below), static_cast<double>(*here), 1024.0);
}

TEST(InstallPaths, SameFileTimeComparesToTwoSeconds) {
  testing::TempDir dir;
  testing::WriteFile(dir / "a", "a");
  testing::WriteFile(dir / "b", "b");
  namespace fs = std::filesystem;
  const auto even = fs::file_time_type::clock::now() - std::chrono::hours(2);
  // Moves the time onto a multiple of two seconds, so that 0 s and 1.5 s fall into the same step.
  // Starting at 1 s, the second file would land at 2.5 s, and the result would depend on when the
  // test runs.
  const auto rounded = even - (even.time_since_epoch() % std::chrono::seconds(2));
  fs::last_write_time(dir / "a", rounded);
  fs::last_write_time(dir / "b", rounded + std::chrono::milliseconds(1500));
  EXPECT_TRUE(SameFileTime(dir / "a", dir / "b"));
  fs::last_write_time(dir / "b", rounded + std::chrono::seconds(2));
  EXPECT_FALSE(SameFileTime(dir / "a", dir / "b"));
  // A missing file counts as different.
  EXPECT_FALSE(SameFileTime(dir / "a", dir / "missing"));
}

}  // namespace
}  // namespace installer
