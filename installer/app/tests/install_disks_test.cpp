// The suite's own distribution disks installed as a user installs them:
// every file byte for byte, the desktop-menu entries valid, and the
// installed programs starting from their entries and finding their data.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_strings.h"
#include "installer/app/run_installer.h"
#include "installer/core/install_script.h"
#include "installer/core/lz_expand.h"
#include "installer/core/script_paths.h"
#include "installer/core/version_list.h"
#include "installer/tests/test_support.h"
#include "shell/platform/automation.h"
#include "shell/platform/system_info.h"

namespace installer {
namespace {

namespace automation = platform::automation;
namespace fs = std::filesystem;
using automation::DialogDriver;
using testing::ReadFile;

// Runs the disk file through the installer's own ExpandToFd into `scratch`, which O_TRUNC empties
// first, so one scratch path serves every file in turn. A failed expansion is recorded with the
// path, and whatever was written is still returned, so the caller's comparison runs as well.
std::string Expanded(const std::string& path, const std::string& scratch) {
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const LzCopyResult copy = ExpandToFd(in, out);
  ::close(in);
  ::close(out);
  EXPECT_EQ(copy.error, 0) << path;
  return ReadFile(scratch);
}

// The value of `key` in a desktop entry.
std::string EntryValue(const std::string& entry, const std::string& key) {
  // The leading newline makes the key match only at the start of a line, so "Path" is not found
  // inside a longer key. The first line of the entry can never match.
  const std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  // `at` is the newline before the key, so the value starts after that newline, the key and the
  // "=": for "\nPath=/x" at 0, 0 + 4 + 2 = 6, the "/". A last line without a newline still works,
  // as substr stops at the end of the text.
  const std::size_t start = at + key.size() + 2;
  return entry.substr(start, entry.find('\n', start) - start);
}

TEST(InstallDisks, TheSuiteInstallsFromItsDisksAndItsEntriesStartThePrograms) {
  automation::Start();
  automation::Reset();
  testing::TempDir home;
  const char* old_home = std::getenv("HOME");
  // Copied before the setenv calls below, because changing HOME can invalidate the pointer getenv
  // returned. An unset HOME comes back as an empty string.
  const std::string saved_home = old_home ? old_home : "";
  ::setenv("HOME", home.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
  const std::string disk1 = std::string(MC_DISKS_DIR) + "/disk1";
  // The installer looks for its script beside itself, so it is made to appear to run from the
  // first disk.
  automation::SetModuleFileName(disk1 + "/install");

  automation::OnDialog("INSTALL_13", [](DialogDriver& d) { d.Click(kContinue); });
  std::string proposed;
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    proposed = d.Text(kDestinationField);
    d.Click(kOk);
  });
  // Each disk after the first is asked for, and given by its directory.
  int disks = 0;
  // Only directories count as disks. With three of them the loop below queues answers for disks 2
  // and 3, in that order, and each handler copies `n` because it runs later, inside RunInstaller.
  for (const auto& disk : fs::directory_iterator(MC_DISKS_DIR)) disks += disk.is_directory();
  for (int n = 2; n <= disks; ++n) {
    automation::OnDialog("INSTALL_3", [n](DialogDriver& d) {
      d.Paste(kDiskPathField, std::string(MC_DISKS_DIR) + "/disk" + std::to_string(n));
      d.Click(kOk);
    });
  }
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kOk); });
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  RunInstaller();
  // Later tests in this process start from the directory they expect, wherever the installation
  // left it.
  ASSERT_EQ(::chdir(cwd), 0);
  ::setenv("HOME", saved_home.c_str(), 1);

  // The dialog shows the home directory in its short form, while the files are looked for below in
  // the temporary HOME, so this also covers the expansion of "~".
  EXPECT_EQ(proposed, "~/mcsuite");
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[1].text, LoadString(kInstalledWithGroup));

  InstallScript script;
  ASSERT_EQ(ReadInstallScript(disk1 + "/INSTALL.INF", script).code, ScriptResult::kRead);
  const std::string dest = home / "mcsuite";
  for (std::size_t i = 0; i < script.files.size(); ++i) {
    // Each file line names its disk and source directory by number. The source path is rebuilt
    // from them and expanded for comparison with the file under its installed name, directly in
    // the destination.
    const FileParts parts = *GetFileParts(script, i);
    const std::string source = JoinScriptPath(std::string(MC_DISKS_DIR) + "/disk" + std::to_string(script.files[i].disk), parts.source_path) + "/" + parts.source_name;
    EXPECT_EQ(ReadFile(dest + "/" + parts.dest_name), Expanded(source, home / "expanded")) << parts.dest_name;
  }
  // The loop above uses the installer's expander on both sides, so an error in it could cancel
  // out. This comparison with the source tree does not depend on it.
  EXPECT_EQ(ReadFile(dest + "/aw_data"), ReadFile(std::string(MC_SOURCE_DIR) + "/data/aw_data"));
  // The programs carry the suite's version resource.
  const VersionList version = FillVersionList(dest + "/layermc");
  ASSERT_EQ(version.result, 1);
  EXPECT_EQ(version.lines[0].Text(), "File version:\t1.0.0.0");
  bool described = false;
  // Only the file version has a fixed place, the first line; the description is accepted anywhere
  // in the list.
  for (const VersionListLine& line : version.lines)
    described |= line.Text() == "Description:\tLAYERMC multilayer simulator";
  EXPECT_TRUE(described);

  const std::string applications = home / "data/applications";
  int entries = 0;
  for (const auto& file : fs::directory_iterator(applications)) {
    ++entries;
    const auto validate = testing::RunCommand("desktop-file-validate " + testing::Quoted(file.path().string()));
    EXPECT_EQ(validate.status, 0) << file.path() << "\n" << validate.output;
  }
  // One entry per item of the script's group: a missing entry and a surplus one both fail here,
  // while the loop above judges only the entries that exist.
  EXPECT_EQ(entries, static_cast<int>(script.group_items.size()));

  // layermc starts from its entry's Exec in its Path, where its data files are.
  const std::string entry = ReadFile(applications + "/mcsuite-mcsuite-layermc.desktop");
  const std::string exec = EntryValue(entry, "Exec"), path = EntryValue(entry, "Path");
  EXPECT_EQ(exec, dest + "/layermc");
  EXPECT_EQ(path, dest);
  for (const char* data : {"aw_data", "aro_data", "data.blk"}) EXPECT_TRUE(fs::exists(path + "/" + data)) << data;
  // timeout exits with 124 when it had to stop the command, so 124 means the program was still
  // running after two seconds. A program that fails to start ends sooner with another status. The
  // offscreen platform lets it run without a display.
  const auto started = testing::RunCommand("cd " + testing::Quoted(path) + " && QT_QPA_PLATFORM=offscreen timeout 2 " +
                                           testing::Quoted(exec));
  EXPECT_EQ(started.status, 124) << "still running when stopped\n" << started.output;
  // mcsim finds the X-ray data files in the installation directory.
  const auto depth = testing::RunCommand("cd " + testing::Quoted(dest) + " && ./mcsim depth --element 29 --traj 5 --seed 1");
  EXPECT_EQ(depth.status, 0) << depth.output;
}

// Disks written by the same writer from a small set of files: a small
// capacity sends the later files to disk 2, a file under 16 bytes stays
// uncompressed, and the installer asks for disk 2 once.
TEST(InstallDisks, FilesPastADisksCapacityGoOnTheNextDiskAndArePromptedFor) {
  testing::TempDir dir;
  const std::string data = dir / "data";
  fs::create_directories(data);
  testing::WriteFile(data + "/tiny", "ten bytes\n");
  std::string noise;
  std::uint32_t x = 12345;
  // A generator with a fixed seed, so the bytes are the same in every run; unsigned arithmetic
  // wraps at 32 bits, and the top byte is kept. The first step gives 87628868, whose top byte is
  // 5. Such bytes hardly compress, which keeps the file near its 300000 bytes and pushes it off
  // disk 1.
  for (int i = 0; i < 300000; ++i) noise += static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
  testing::WriteFile(data + "/noise", noise);
  fs::copy_file("/bin/true", dir / "alpha");
  fs::copy_file("/bin/true", dir / "beta");
  const std::string disks = dir / "disks";
  // In PROGRAMS "^" separates programs, "|" the path, title and data files, and "," the files. The
  // single quotes keep the shell from taking "|" as a pipe. CMake needs the -D definitions before
  // -P.
  const auto written = testing::RunCommand(
      std::string(MC_CMAKE) + " -DOUT=" + disks + " -DINSTALLER=" + MC_INSTALLER + " -DLZEXPAND=" + MC_LZEXPAND +
      " -DVER=" + MC_VER + " -DTOOL=" + MC_DISK_TOOL + " -DOBJCOPY=" + MC_OBJCOPY + " -DDATA_DIR=" + data +
      " -DCAPACITY=700000 '-DPROGRAMS=" + (dir / "alpha") + "|Alpha program|tiny,noise^" + (dir / "beta") +
      "|Beta program|tiny' -P " + MC_MAKE_DISKS);
  ASSERT_EQ(written.status, 0) << written.output;

  InstallScript script;
  ASSERT_EQ(ReadInstallScript(disks + "/disk1/INSTALL.INF", script).code, ScriptResult::kRead);
  // Two programs and three mentions of data files make four files, because "tiny", named by both
  // programs, is written once. The order is alpha, tiny, noise, beta.
  ASSERT_EQ(script.files.size(), 4u);
  EXPECT_EQ(script.files[0].source_name, "alpha_");
  EXPECT_EQ(script.files[1].source_name, "tiny") << "too small to compress";
  EXPECT_EQ(script.files[0].disk, 1);
  EXPECT_EQ(script.files[2].disk, 2) << "noise does not fit on disk 1";
  EXPECT_EQ(script.files[3].disk, 2);
  EXPECT_EQ(script.disks.size(), 2u);
  EXPECT_EQ(script.disks[1].label, "Monte Carlo Suite disk 2 of 2");
  EXPECT_TRUE(fs::exists(disks + "/disk1/lzexpand.so_") && fs::exists(disks + "/disk1/ver.so_"));

  automation::Start();
  automation::Reset();
  ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  automation::SetModuleFileName(disks + "/disk1/install");
  automation::OnDialog("INSTALL_13", [](DialogDriver& d) { d.Click(kContinue); });
  const std::string dest = dir / "installed";
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    d.Paste(kDestinationField, dest);
    d.Click(kOk);
  });
  // Queued once only: noise and beta both lie on disk 2, and the second of them must not bring the
  // prompt back.
  automation::OnDialog("INSTALL_3", [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(kDiskLabel), "Monte Carlo Suite disk 2 of 2");
    d.Paste(kDiskPathField, disks + "/disk2");
    d.Click(kOk);
  });
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kCancel); });
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  RunInstaller();
  ASSERT_EQ(::chdir(cwd), 0);
  // Dialogs 13, 2, 3 and 8, one showing of each.
  EXPECT_EQ(automation::Dialogs().size(), 4u) << "one disk prompt";
  EXPECT_EQ(ReadFile(dest + "/tiny"), "ten bytes\n");
  // Compared inside EXPECT_TRUE so that a mismatch does not print 300000 bytes of noise.
  EXPECT_TRUE(ReadFile(dest + "/noise") == noise);
  EXPECT_TRUE(fs::exists(dest + "/beta"));
}

}  // namespace
}  // namespace installer
