// Libraries loaded at run time from a full path, and their functions found
// by name. A bare name is refused: no search path decides what is loaded.
#pragma once

#include <memory>
#include <string>

namespace platform {

// LoadLibrary errors (a handle is never below 32).
constexpr int kLibraryFileNotFound = 2;
constexpr int kLibraryBadFormat = 11;  // found, but not a loadable library

class Library {
 public:
  // The library at the absolute `path`, or nullptr with `error` set.
  static std::unique_ptr<Library> Load(const std::string& path, int& error);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The address of the exported function `name`, nullptr when absent.
  void* GetProcAddress(const char* name) const;

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace platform
