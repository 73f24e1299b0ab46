// The version library, loaded at run time with the installer's own
// bootstrap: from the shared-file directory when it is there, else expanded
// there from the first disk by the expansion library, which is itself loaded
// from its uncompressed copy beside the installer.
#pragma once

#include <memory>
#include <string>

#include "installer/libs/library_interface.h"
#include "shell/platform/library.h"

namespace installer {

struct VersionLibrary {
  std::unique_ptr<platform::Library> library;
  VerFindFileFunction* VerFindFile = nullptr;
  VerInstallFileFunction* VerInstallFile = nullptr;
  GetFileVersionInfoSizeFunction* GetFileVersionInfoSize = nullptr;
  GetFileVersionInfoFunction* GetFileVersionInfo = nullptr;
  VerLanguageNameFunction* VerLanguageName = nullptr;
  VerQueryValueFunction* VerQueryValue = nullptr;
};

// The bound library, or nullptr with `error` (below 32) set. `source_root`
// is the installer's directory on the first disk, ending in "/".
std::unique_ptr<VersionLibrary> LoadVersionLibrary(const std::string& source_root, int& error);

}  // namespace installer
