/*
 * Lays out a temporary installer disk from the built libraries and makes the process look as if
 * the installer ran from it. The constructor fills disk1, points the XDG variables into the tree
 * and sets the module name; the destructor goes back to the directory that was current before.
 * Variables and module name are process-wide, so the TestDisk made last decides them.
 */
#include "installer/app/tests/test_disk.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "installer/libs/library_interface.h"
#include "shell/platform/automation.h"
#include "shell/platform/system_info.h"

namespace installer::testing {

namespace fs = std::filesystem;

std::string BuiltInstallerFile(const std::string& name) { return std::string(MC_INSTALLER_DIR) + "/" + name; }

TestDisk::TestDisk() {
  char cwd[PATH_MAX];
  old_cwd_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
  const std::string disk1 = Disk(1);
  // Uncompressed copies expand to themselves.
  fs::copy_file(BuiltInstallerFile(kExpansionLibraryName), disk1 + "/" + kExpansionLibraryName);
  fs::copy_file(BuiltInstallerFile(kExpansionLibraryName), disk1 + "/" + kExpansionLibraryCompressed);
  // Present only under its compressed name, so LoadVersionLibrary has to expand it before it can
  // load it.
  fs::copy_file(BuiltInstallerFile(kVersionLibraryName), disk1 + "/" + kVersionLibraryCompressed);
  fs::create_directories(root_ / "runtime");
  ::setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
  platform::automation::SetModuleFileName(disk1 + "/install");
}

TestDisk::~TestDisk() {
  // Runs before root_ is destroyed, because members go after the destructor's body.
  if (::chdir(old_cwd_.c_str()) != 0) ::chdir("/");
}

void TestDisk::WriteScript(const std::string& script) const { WriteFile(Disk(1) + "/INSTALL.INF", script); }

std::string TestDisk::Disk(int number) const {
  const std::string path = root_ / ("disk" + std::to_string(number));
  fs::create_directories(path);
  return path;
}

std::string TestDisk::Shared() const { return DataHome() + "/mcsuite/shared"; }

}  // namespace installer::testing
