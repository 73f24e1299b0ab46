#include "installer/core/version_install.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "installer/core/install_dirs.h"
#include "installer/core/version_resource.h"
#include "installer/tests/elf_fixture.h"
#include "installer/tests/test_support.h"

extern char** environ;

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;

struct Version {
  std::uint32_t ms = 0x00010000;
  std::uint16_t language = 0x0409;
  std::uint16_t code_page = 1252;
  std::uint32_t type = 1;
};

std::string VersionedElf(const Version& v) {
  VersionDescription d;
  d.fixed.file_version_ms = v.ms;
  d.fixed.file_type = v.type;
  d.translation = {v.language, v.code_page};
  const std::vector<std::uint8_t> elf = testing::ElfWithSection(BuildVersionResource(d));
  return {elf.begin(), elf.end()};
}

// A tree with a source disk "src" and an application directory "app"; the
// shared directory lies in the tree too.
class InstallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_DATA_HOME");
    saved_data_home_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    fs::create_directories(src());
    fs::create_directories(app());
  }
  void TearDown() override {
    if (saved_data_home_) ::setenv("XDG_DATA_HOME", saved_data_home_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }
  std::string src() const { return dir_ / "src"; }
  std::string app() const { return dir_ / "app"; }

  InstallFileAnswer Install(std::uint32_t flags, const std::string& dest_dir, const std::string& current_dir) {
    return VerInstallFile(flags, "prog", "prog", src(), dest_dir, current_dir);
  }

  TempDir dir_;
  std::optional<std::string> saved_data_home_;
};

TEST_F(InstallTree, FindAnswers) {
  const std::string shared = SharedFileDirectory();
  const FindFileAnswer fresh = VerFindFile(0, "prog", app());
  EXPECT_EQ(fresh.bits, VFF_CURNEDEST) << "a new file goes in without asking";
  EXPECT_EQ(fresh.current_dir, app());
  EXPECT_EQ(fresh.dest_dir, app());

  const FindFileAnswer fresh_shared = VerFindFile(VFFF_ISSHAREDFILE, "prog", app());
  EXPECT_EQ(fresh_shared.bits, VFF_CURNEDEST);
  EXPECT_EQ(fresh_shared.dest_dir, shared);
  EXPECT_TRUE(fs::is_directory(shared)) << "the system directory exists once recommended";

  WriteFile(app() + "/prog", std::string("old"));
  const FindFileAnswer existing = VerFindFile(0, "prog", app());
  EXPECT_EQ(existing.bits, 0u);
  EXPECT_EQ(existing.current_dir, app());
  const FindFileAnswer shared_in_app = VerFindFile(VFFF_ISSHAREDFILE, "prog", app());
  EXPECT_EQ(shared_in_app.bits, VFF_CURNEDEST);
  EXPECT_EQ(shared_in_app.current_dir, app());
  EXPECT_EQ(shared_in_app.dest_dir, shared);

  WriteFile(shared + "/prog", std::string("old"));
  const FindFileAnswer shared_in_place = VerFindFile(VFFF_ISSHAREDFILE, "prog", app());
  EXPECT_EQ(shared_in_place.bits, 0u);
  EXPECT_EQ(shared_in_place.current_dir, shared);
}

TEST_F(InstallTree, FindReportsFilesInUse) {
  WriteFile(app() + "/prog", std::string("data"));
  {
    const int held = ::open((app() + "/prog").c_str(), O_RDONLY);
    EXPECT_EQ(VerFindFile(0, "prog", app()).bits, VFF_FILEINUSE) << "held open";
    ::close(held);
  }
  EXPECT_EQ(VerFindFile(0, "prog", app()).bits, 0u);

  fs::copy_file("/bin/sleep", app() + "/runner");
  const std::string runner = app() + "/runner";
  char* argv[] = {const_cast<char*>(runner.c_str()), const_cast<char*>("60"), nullptr};
  pid_t child;
  ASSERT_EQ(::posix_spawn(&child, runner.c_str(), nullptr, nullptr, argv, environ), 0);
  EXPECT_EQ(VerFindFile(0, "runner", app()).bits, VFF_FILEINUSE) << "a running program";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(InstallTree, InstallsExpandedWithModeAndTime) {
  WriteFile(src() + "/prog", VersionedElf({}));
  WriteFile(src() + "/data", std::string(3000, 'x'));
  ASSERT_EQ(RunCommand("mscompress " + Quoted(src() + "/data")).status, 0);
  ::truncate((src() + "/data").c_str(), 0);  // only the compressed copy holds the text
  struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ::utimensat(AT_FDCWD, (src() + "/data_").c_str(), times, 0);
  fs::permissions(src() + "/prog", fs::perms(0644));
  fs::permissions(src() + "/data_", fs::perms(0644));

  EXPECT_EQ(Install(VIFF_DONTDELETEOLD, app(), app()).bits, 0u);
  EXPECT_EQ(ReadFile(app() + "/prog"), VersionedElf({}));
  EXPECT_EQ(fs::status(app() + "/prog").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  EXPECT_EQ(VerInstallFile(0, "data_", "data", src(), app(), app()).bits, 0u);
  EXPECT_EQ(ReadFile(app() + "/data"), std::string(3000, 'x'));
  struct stat st;
  ASSERT_EQ(::stat((app() + "/data").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  for (const auto& entry : fs::directory_iterator(app())) {
    EXPECT_EQ(entry.path().filename().string().rfind("~inst", 0), std::string::npos) << "no temporary copy left";
  }
}

// A crafted disk cannot make the installer copy a file from outside it.
TEST_F(InstallTree, SourcesStayOnTheDisk) {
  fs::create_directories(dir_ / "outside");
  WriteFile(dir_ / "outside/secret", std::string("not for the disk"));
  fs::create_directories(src() + "/real");
  WriteFile(src() + "/real/file", std::string("on the disk"));
  fs::create_directory_symlink("../outside", src() + "/data");
  fs::create_symlink("../outside/secret", src() + "/link");
  fs::create_symlink(dir_ / "outside/secret", src() + "/absolute");
  fs::create_directory_symlink("real", src() + "/inner");
  struct Case {
    const char* source;
    std::uint32_t bits;
  };
  constexpr Case kCases[] = {
      {"data/secret", VIF_CANNOTREADSRC},     // a directory link out of the disk
      {"link", VIF_CANNOTREADSRC},            // a file link out of the disk
      {"absolute", VIF_CANNOTREADSRC},        // an absolute link
      {"../outside/secret", VIF_CANNOTREADSRC},
      {"inner/file", 0},                      // a link that stays on the disk
      {"real/file", 0},
  };
  for (const Case& c : kCases) {
    fs::remove(app() + "/copy");
    EXPECT_EQ(VerInstallFile(0, c.source, "copy", src(), app(), app()).bits, c.bits) << c.source;
    EXPECT_EQ(ReadFile(app() + "/copy"), c.bits == 0 ? "on the disk" : "") << c.source;
    EXPECT_EQ(std::distance(fs::directory_iterator(app()), fs::directory_iterator()), c.bits == 0 ? 1 : 0)
        << c.source << ": nothing else left in the destination";
  }
}

TEST_F(InstallTree, PermissionsNeverWidened) {
  struct Case {
    fs::perms source;
    bool program;
    unsigned installed;
  };
  constexpr Case kCases[] = {
      {fs::perms(0644), false, 0644}, {fs::perms(0644), true, 0755}, {fs::perms(0600), false, 0600},
      {fs::perms(0600), true, 0700},  {fs::perms(0640), true, 0750}, {fs::perms(0604), false, 0604},
      {fs::perms(0444), false, 0644},  // read-only media: the owner may still replace the copy
  };
  for (const Case& c : kCases) {
    WriteFile(src() + "/prog", c.program ? VersionedElf({}) : std::string("data"));
    fs::permissions(src() + "/prog", c.source);
    fs::remove(app() + "/prog");
    ASSERT_EQ(Install(VIFF_FORCEINSTALL, app(), app()).bits, 0u) << std::oct << unsigned(c.source);
    struct stat st;
    ASSERT_EQ(::stat((app() + "/prog").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.installed) << std::oct << unsigned(c.source) << (c.program ? " program" : "");
  }
}

TEST_F(InstallTree, MismatchLeavesTheTemporaryCopy) {
  struct Case {
    const char* what;
    Version existing;
    Version fresh;
    std::uint32_t bits;
  };
  const Case kCases[] = {
      {"older", {0x00020000}, {0x00010000}, VIF_SRCOLD},
      {"language", {0x00010000, 0x0411}, {0x00010000, 0x0409}, VIF_DIFFLANG},
      {"code page", {0x00010000, 0x0409, 932}, {0x00010000, 0x0409, 1252}, VIF_DIFFCODEPG},
      {"type", {0x00010000, 0x0409, 1252, 2}, {0x00010000, 0x0409, 1252, 1}, VIF_DIFFTYPE},
      {"older and another type", {0x00020000, 0x0409, 1252, 2}, {}, VIF_SRCOLD | VIF_DIFFTYPE},
  };
  for (const Case& c : kCases) {
    WriteFile(app() + "/prog", VersionedElf(c.existing));
    WriteFile(src() + "/prog", VersionedElf(c.fresh));
    const InstallFileAnswer answer = Install(VIFF_DONTDELETEOLD, app(), app());
    EXPECT_EQ(answer.bits, c.bits | VIF_MISMATCH | VIF_TEMPFILE) << c.what;
    EXPECT_EQ(ReadFile(app() + "/prog"), VersionedElf(c.existing)) << c.what;
    EXPECT_EQ(ReadFile(app() + "/" + answer.temp_name), VersionedElf(c.fresh)) << c.what;
    fs::remove(app() + "/" + answer.temp_name);

    const InstallFileAnswer forced = Install(VIFF_DONTDELETEOLD | VIFF_FORCEINSTALL, app(), app());
    EXPECT_EQ(forced.bits, 0u) << c.what;
    EXPECT_EQ(ReadFile(app() + "/prog"), VersionedElf(c.fresh)) << c.what;
  }
  WriteFile(app() + "/prog", std::string("no version"));
  EXPECT_EQ(Install(VIFF_DONTDELETEOLD, app(), app()).bits, 0u) << "nothing to compare with";
}

TEST_F(InstallTree, ExistingFileProblems) {
  WriteFile(src() + "/prog", std::string("new"));
  const std::string target = app() + "/prog";
  const auto expect_kept = [&](std::uint32_t bits, const char* what) {
    const InstallFileAnswer answer = Install(VIFF_DONTDELETEOLD, app(), app());
    EXPECT_EQ(answer.bits, bits | VIF_TEMPFILE) << what;
    EXPECT_EQ(ReadFile(target), "old") << what;
    EXPECT_TRUE(fs::exists(app() + "/" + answer.temp_name)) << what;
    fs::remove(app() + "/" + answer.temp_name);
  };
  WriteFile(target, std::string("old"));
  {
    const int held = ::open(target.c_str(), O_RDONLY);
    expect_kept(VIF_FILEINUSE, "in use");
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    expect_kept(VIF_SHARINGVIOLATION, "locked");
    ::close(held);
  }
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  expect_kept(VIF_WRITEPROT, "write-protected");
  fs::remove(target);
  fs::create_directories(target + "/inside");
  const InstallFileAnswer blocked = Install(VIFF_DONTDELETEOLD, app(), app());
  EXPECT_EQ(blocked.bits, VIF_CANNOTRENAME | VIF_TEMPFILE) << "a directory in the way";
}

TEST_F(InstallTree, SourceAndDestinationProblems) {
  EXPECT_EQ(Install(0, app(), app()).bits, VIF_CANNOTREADSRC) << "missing source";
  WriteFile(src() + "/prog", std::string("SZDD\x88\xF0\x27\x33" "A\0\xFF\x00\x00\x00", 14));
  EXPECT_EQ(Install(0, app(), app()).bits, VIF_CANNOTREADSRC) << "damaged source";
  WriteFile(src() + "/prog", std::string("new"));
  EXPECT_EQ(Install(0, app() + "/missing", app()).bits, VIF_CANNOTCREATE) << "no destination directory";
}

TEST_F(InstallTree, OldCopyElsewhere) {
  const std::string elsewhere = dir_ / "elsewhere";
  fs::create_directories(elsewhere);
  WriteFile(src() + "/prog", std::string("new"));
  WriteFile(elsewhere + "/prog", std::string("old"));
  EXPECT_EQ(Install(VIFF_DONTDELETEOLD, app(), elsewhere).bits, 0u);
  EXPECT_TRUE(fs::exists(elsewhere + "/prog")) << "kept";
  EXPECT_EQ(Install(0, app(), elsewhere).bits, 0u);
  EXPECT_FALSE(fs::exists(elsewhere + "/prog")) << "deleted";
  EXPECT_EQ(ReadFile(app() + "/prog"), "new");
}

// Runs `body` in a child process, without root's privileges when the tests
// run as root (permissions would not stop root), and returns its answer.
std::uint32_t BitsInChild(const std::function<std::uint32_t()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return ~0u;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::uint32_t bits = ~0u;
    if (::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) bits = body();
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &bits, sizeof bits);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::uint32_t bits = ~0u;
  if (::read(channel[0], &bits, sizeof bits) != sizeof bits) bits = ~0u;
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  return bits;
}

TEST(VersionInstall, PermissionAndSpaceFailures) {
  struct Case {
    const char* what;
    std::function<std::uint32_t(const TempDir&)> body;
    std::uint32_t bits;
  };
  const auto setup = [](const TempDir& dir) {
    fs::create_directories(dir / "src");
    fs::create_directories(dir / "app");
    WriteFile(dir / "src/prog", std::string(5000, 'n'));
  };
  const Case kCases[] = {
      {"read-only destination",
       [&](const TempDir& dir) {
         setup(dir);
         fs::permissions(dir / "app", fs::perms::owner_read | fs::perms::owner_exec);
         return VerInstallFile(0, "prog", "prog", dir / "src", dir / "app", dir / "app").bits;
       },
       VIF_CANNOTCREATE | VIF_ACCESSVIOLATION},
      {"unreadable existing file",
       [&](const TempDir& dir) {
         setup(dir);
         WriteFile(dir / "app/prog", std::string("old"));
         fs::permissions(dir / "app/prog", fs::perms::owner_write);
         return VerInstallFile(0, "prog", "prog", dir / "src", dir / "app", dir / "app").bits;
       },
       VIF_CANNOTREADDST | VIF_TEMPFILE},
      {"old copy in a read-only directory",
       [&](const TempDir& dir) {
         setup(dir);
         fs::create_directories(dir / "old");
         WriteFile(dir / "old/prog", std::string("old"));
         fs::permissions(dir / "old", fs::perms::owner_read | fs::perms::owner_exec);
         const std::uint32_t bits = VerInstallFile(0, "prog", "prog", dir / "src", dir / "app", dir / "old").bits;
         fs::permissions(dir / "old", fs::perms::owner_all);
         return bits;
       },
       VIF_CANNOTDELETE | VIF_ACCESSVIOLATION},
      {"file size limit",
       [&](const TempDir& dir) {
         setup(dir);
         ::signal(SIGXFSZ, SIG_IGN);
         const struct rlimit limit = {1000, 1000};
         ::setrlimit(RLIMIT_FSIZE, &limit);
         return VerInstallFile(0, "prog", "prog", dir / "src", dir / "app", dir / "app").bits;
       },
       VIF_CANNOTCREATE | VIF_OUTOFSPACE},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(BitsInChild([&] {
                TempDir dir;
                return c.body(dir);
              }),
              c.bits)
        << c.what;
  }
}

TEST(VersionInstall, CausesOfSystemErrors) {
  struct Case {
    int sys_errno;
    std::uint32_t bits;
  };
  constexpr Case kCases[] = {
      {EACCES, VIF_ACCESSVIOLATION}, {EPERM, VIF_ACCESSVIOLATION}, {EROFS, VIF_ACCESSVIOLATION},
      {ENOSPC, VIF_OUTOFSPACE},      {EDQUOT, VIF_OUTOFSPACE},     {EFBIG, VIF_OUTOFSPACE},
      {ETXTBSY, VIF_SHARINGVIOLATION}, {EBUSY, VIF_SHARINGVIOLATION}, {ENOMEM, VIF_OUTOFMEMORY},
      {ENOENT, 0},                   {EISDIR, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(CauseBits(c.sys_errno), c.bits) << c.sys_errno;
}

}  // namespace
}  // namespace installer
