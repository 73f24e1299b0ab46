// A distribution disk for driving the installer in tests and screenshots:
// a temporary tree with the first disk (the two run-time libraries beside
// a stand-in for the installer, INSTALL.INF) and whatever files a case
// adds, and the XDG and runtime directories the installer writes to
// pointed inside it.
#pragma once

#include <string>

#include "installer/tests/test_support.h"

namespace installer::testing {

class TestDisk {
 public:
  // Makes the installer appear to run from disk1.
  TestDisk();
  ~TestDisk();

  // Writes disk1/INSTALL.INF.
  void WriteScript(const std::string& script) const;

  std::string Disk(int number) const;  // ".../disk<number>", created
  std::string Dest() const { return root_ / "dest"; }
  std::string Shared() const;          // the shared-file directory
  std::string DataHome() const { return root_ / "data"; }
  std::string ConfigHome() const { return root_ / "config"; }
  const std::string& Root() const { return root_.path(); }

 private:
  TempDir root_;
  std::string old_cwd_;
};

// The path of a built file of the installer's directory (the libraries, the
// installer itself).
std::string BuiltInstallerFile(const std::string& name);

}  // namespace installer::testing
