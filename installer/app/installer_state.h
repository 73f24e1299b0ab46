// The installer's program-wide state and the options tests give it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "installer/app/progress_window.h"
#include "installer/app/version_library.h"
#include "installer/core/install_script.h"

namespace installer {

struct InstallerOptions {
  // Free kilobytes of the file system that will hold a directory; the real
  // figure unless a test stubs it. nullopt when it cannot be told.
  std::function<std::optional<std::uint64_t>(const std::string& directory)> free_space_k;
};

struct InstallerState {
  std::string source_root;  // the installer's directory or the path typed at a disk prompt, ending in "/"
  std::string dest_root;    // the absolute destination directory
  std::unique_ptr<VersionLibrary> version_library;
  InstallScript script;
  std::string caption;  // the product's name, UTF-8: the caption of every dialog after the first
  std::unique_ptr<ProgressWindow> progress;
  std::string group_title;  // UTF-8, from dialog 8
};

}  // namespace installer
