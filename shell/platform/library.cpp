/*
 * Wraps a dlopen handle in an object that owns it: Load checks the path and opens it, and the
 * destructor closes it.
 */
#include "shell/platform/library.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<Library> Library::Load(const std::string& path, int& error) {
  if (path.empty() || path.front() != '/') {
    error = kLibraryFileNotFound;
    return nullptr;
  }
  if (::access(path.c_str(), R_OK) != 0) {
    error = kLibraryFileNotFound;
    return nullptr;
  }
  // RTLD_NOW resolves undefined functions here, so a missing dependency fails the load instead of
  // a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = kLibraryBadFormat;
    return nullptr;
  }
  error = 0;
  return std::unique_ptr<Library>(new Library(handle));
}

Library::~Library() { ::dlclose(handle_); }

void* Library::GetProcAddress(const char* name) const { return ::dlsym(handle_, name); }

}  // namespace platform
