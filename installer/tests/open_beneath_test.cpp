/*
 * Tests that a path opened below a root cannot lead out of it, using a tree with links that stay
 * inside and links that leave. OpenBeneath may follow links and ".." while they stay below the
 * root; OpenBeneathFollowingNoLink refuses both. Each path is tried with both functions, and the
 * contents read show which file was opened.
 */
#include "installer/core/open_beneath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "installer/tests/test_support.h"

namespace installer {
namespace {

namespace fs = std::filesystem;

TEST(OpenBeneath, NoPathLeavesTheRoot) {
  testing::TempDir dir;
  const std::string root = dir / "disk";
  fs::create_directories(root + "/real/sub");
  fs::create_directories(dir / "outside");
  testing::WriteFile(root + "/real/sub/file", std::string("in"));
  testing::WriteFile(dir / "outside/secret", std::string("out"));
  fs::create_directory_symlink("real", root + "/inner");
  fs::create_symlink("real/sub/file", root + "/file_link");
  fs::create_directory_symlink("../outside", root + "/data");
  fs::create_symlink(dir / "outside/secret", root + "/absolute");
  // Seen from real/, sub/../.. is the root itself, so real/up/inner/sub/file climbs to the root,
  // passes the inner link and ends at real/sub/file.
  fs::create_directory_symlink("sub/../..", root + "/real/up");
  struct Case {
    const char* path;
    bool opens;             // with links the kernel keeps below the root
    bool opens_following_none;  // no link and no ".." at all
  };
  constexpr Case kCases[] = {
      {"real/sub/file", true, true},    {"./real/./sub/file", true, true}, {"real/sub/../sub/file", true, false},
      {"inner/sub/file", true, false},  {"file_link", true, false},        {"data/secret", false, false},
      {"absolute", false, false},       {"../outside/secret", false, false}, {"real/up/inner/sub/file", true, false},
      {"real/up/../outside/secret", false, false}, {"missing", false, false},
  };
  for (const Case& c : kCases) {
    for (const bool following : {true, false}) {
      const int fd = following ? OpenBeneath(root, c.path) : OpenBeneathFollowingNoLink(root, c.path);
      EXPECT_EQ(fd >= 0, following ? c.opens : c.opens_following_none) << c.path << (following ? "" : ", no links");
      if (fd >= 0) {
        char buffer[4] = {};
        // The file inside holds 2 bytes and the one outside 3, so a wrong file shows in the count;
        // the zeroed 4-byte buffer leaves room for a closing NUL.
        EXPECT_EQ(::read(fd, buffer, sizeof buffer), 2) << c.path;
        EXPECT_STREQ(buffer, "in") << c.path;
        ::close(fd);
      }
    }
  }
}

}  // namespace
}  // namespace installer
