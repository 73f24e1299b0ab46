/*
 * Delivers the version library with its functions bound, installing it first when it cannot be
 * loaded. LoadVersionLibrary tries the shared directory, then loads the expansion library from the
 * source root, has ExpandOnce place both libraries in the shared directory, unloads it and tries
 * again. A failed first attempt may leave a code in `error` even if the second succeeds, so
 * `error` counts only when the result is null.
 */
#include "installer/app/version_library.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include "installer/core/install_dirs.h"

namespace installer {
namespace {

// The cast checks nothing: the name and the pointer's type must be paired correctly by the caller.
template <typename Function>
bool Bind(const platform::Library& library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(library.GetProcAddress(name));
  return function != nullptr;
}

std::unique_ptr<VersionLibrary> LoadAndBind(const std::string& path, int& error) {
  auto version = std::make_unique<VersionLibrary>();
  version->library = platform::Library::Load(path, error);
  if (!version->library) return nullptr;
  const platform::Library& l = *version->library;
  // One missing function discards the whole object, so callers never receive a partly bound
  // library.
  if (!Bind(l, "VerFindFile", version->VerFindFile) || !Bind(l, "VerInstallFile", version->VerInstallFile) ||
      !Bind(l, "GetFileVersionInfoSize", version->GetFileVersionInfoSize) ||
      !Bind(l, "GetFileVersionInfo", version->GetFileVersionInfo) ||
      !Bind(l, "VerLanguageName", version->VerLanguageName) || !Bind(l, "VerQueryValue", version->VerQueryValue)) {
    error = platform::kLibraryBadFormat;
    return nullptr;
  }
  return version;
}

// The pointers lead into the loaded library and are valid only as long as `library` is held.
struct ExpansionLibrary {
  std::unique_ptr<platform::Library> library;
  LZStartFunction* LZStart = nullptr;
  LZDoneFunction* LZDone = nullptr;
  LZOpenFileFunction* LZOpenFile = nullptr;
  CopyLZFileFunction* CopyLZFile = nullptr;
  LZCloseFunction* LZClose = nullptr;
};

// Expands `source` into `target` through a temporary file beside it. A
// library already at `target` stays: it may be newer than the disk's.
bool ExpandOnce(const ExpansionLibrary& lz, const std::string& source, const std::string& target) {
  std::error_code error;
  if (std::filesystem::exists(target, error)) return true;
  // The process id keeps two running installers apart, and the shared directory is required
  // because link() cannot cross file systems.
  const std::string temporary = target + ".tmp" + std::to_string(::getpid());
  const int in = lz.LZOpenFile(source.c_str(), 0);
  if (in < 0) return false;
  const int out = lz.LZOpenFile(temporary.c_str(), 1);
  if (out < 0) {
    lz.LZClose(in);
    return false;
  }
  // A result of zero or less counts as failure, so an empty expansion never gets the target's
  // name.
  const long long copied = lz.CopyLZFile(in, out);
  lz.LZClose(in);
  lz.LZClose(out);
  // link() never replaces: a library that appeared meanwhile is kept.
  const bool placed = copied > 0 && (::link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST);
  ::unlink(temporary.c_str());
  return placed;
}

}  // namespace

std::unique_ptr<VersionLibrary> LoadVersionLibrary(const std::string& source_root, int& error) {
  const std::string shared = SharedFileDirectory() + "/";
  if (auto version = LoadAndBind(shared + kVersionLibraryName, error)) return version;

  ExpansionLibrary lz;
  lz.library = platform::Library::Load(source_root + kExpansionLibraryName, error);
  if (!lz.library) return nullptr;
  const platform::Library& l = *lz.library;
  if (!Bind(l, "LZStart", lz.LZStart) || !Bind(l, "LZDone", lz.LZDone) || !Bind(l, "LZOpenFile", lz.LZOpenFile) ||
      !Bind(l, "CopyLZFile", lz.CopyLZFile) || !Bind(l, "LZClose", lz.LZClose)) {
    error = platform::kLibraryBadFormat;
    return nullptr;
  }
  std::error_code dir_error;
  // The outcome is not examined here: without the directory ExpandOnce cannot create its temporary
  // file, and that failure is reported.
  std::filesystem::create_directories(shared, dir_error);
  // LZDone below pairs with a successful LZStart and also runs when an expansion failed.
  bool expanded = lz.LZStart() == 1;
  if (expanded) {
    expanded = ExpandOnce(lz, source_root + kExpansionLibraryCompressed, shared + kExpansionLibraryName) &&
               ExpandOnce(lz, source_root + kVersionLibraryCompressed, shared + kVersionLibraryName);
    lz.LZDone();
  }
  lz.library.reset();
  if (!expanded) {
    error = platform::kLibraryFileNotFound;
    return nullptr;
  }
  return LoadAndBind(shared + kVersionLibraryName, error);
}

}  // namespace installer
