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
#include "installer/tests/test_support.h"
#include "shell/platform/automation.h"
#include "shell/platform/system_info.h"

namespace installer {
namespace {

namespace automation = platform::automation;
namespace fs = std::filesystem;
using automation::DialogDriver;
using testing::ReadFile;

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
  const std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size() + 2;
  return entry.substr(start, entry.find('\n', start) - start);
}

TEST(InstallDisks, TheSuiteInstallsFromItsDisksAndItsEntriesStartThePrograms) {
  automation::Start();
  automation::Reset();
  testing::TempDir home;
  const char* old_home = std::getenv("HOME");
  const std::string saved_home = old_home ? old_home : "";
  ::setenv("HOME", home.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
  const std::string disk1 = std::string(MC_DISKS_DIR) + "/disk1";
  automation::SetModuleFileName(disk1 + "/install");

  automation::OnDialog("INSTALL_13", [](DialogDriver& d) { d.Click(kContinue); });
  std::string proposed;
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    proposed = d.Text(kDestinationField);
    d.Click(kOk);
  });
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kOk); });
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  RunInstaller();
  ASSERT_EQ(::chdir(cwd), 0);
  ::setenv("HOME", saved_home.c_str(), 1);

  EXPECT_EQ(proposed, "~/mcsuite");
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[1].text, LoadString(kInstalledWithGroup));

  InstallScript script;
  ASSERT_EQ(ReadInstallScript(disk1 + "/INSTALL.INF", script).code, ScriptResult::kRead);
  const std::string dest = home / "mcsuite";
  for (std::size_t i = 0; i < script.files.size(); ++i) {
    const FileParts parts = *GetFileParts(script, i);
    const std::string source = JoinScriptPath(std::string(MC_DISKS_DIR) + "/disk" + std::to_string(script.files[i].disk), parts.source_path) + "/" + parts.source_name;
    EXPECT_EQ(ReadFile(dest + "/" + parts.dest_name), Expanded(source, home / "expanded")) << parts.dest_name;
  }
  EXPECT_EQ(ReadFile(dest + "/aw_data"), ReadFile(std::string(MC_SOURCE_DIR) + "/data/aw_data"));

  const std::string applications = home / "data/applications";
  int entries = 0;
  for (const auto& file : fs::directory_iterator(applications)) {
    ++entries;
    const auto validate = testing::RunCommand("desktop-file-validate " + testing::Quoted(file.path().string()));
    EXPECT_EQ(validate.status, 0) << file.path() << "\n" << validate.output;
  }
  EXPECT_EQ(entries, static_cast<int>(script.group_items.size()));

  // layermc starts from its entry's Exec in its Path, where its data files are.
  const std::string entry = ReadFile(applications + "/mcsuite-mcsuite-layermc.desktop");
  const std::string exec = EntryValue(entry, "Exec"), path = EntryValue(entry, "Path");
  EXPECT_EQ(exec, dest + "/layermc");
  EXPECT_EQ(path, dest);
  for (const char* data : {"aw_data", "aro_data", "data.blk"}) EXPECT_TRUE(fs::exists(path + "/" + data)) << data;
  const auto started = testing::RunCommand("cd " + testing::Quoted(path) + " && QT_QPA_PLATFORM=offscreen timeout 2 " +
                                           testing::Quoted(exec));
  EXPECT_EQ(started.status, 124) << "still running when stopped\n" << started.output;
  // mcsim finds the X-ray data files in the installation directory.
  const auto depth = testing::RunCommand("cd " + testing::Quoted(dest) + " && ./mcsim depth --element 29 --traj 5 --seed 1");
  EXPECT_EQ(depth.status, 0) << depth.output;
}

}  // namespace
}  // namespace installer
