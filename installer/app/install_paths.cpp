/*
 * Turns what the user types as a destination into one absolute spelling, then answers questions
 * about it from the file system. The destination loop completes the path first and tests its
 * length and free space afterwards, so both tests see the spelling that is used later. Nothing is
 * created or changed here, and failures come back as an empty string, nullopt or false.
 */
#include "installer/app/install_paths.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace installer {

namespace fs = std::filesystem;

std::string CompletePath(std::string_view typed) {
  std::string text(typed);
  for (char& c : text)
    if (c == '\\') c = '/';
  if (text.empty()) return {};
  // Only the user's own "~" is expanded; "~name" stays an ordinary relative name.
  if (text == "~" || text.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    text = std::string(home ? home : "") + text.substr(1);
  }
  std::error_code error;
  fs::path path = fs::absolute(fs::path(text), error);
  if (error) return {};
  std::string complete = path.lexically_normal().string();
  while (complete.size() > 1 && complete.back() == '/') complete.pop_back();
  return complete;
}

bool RootFitsPathLimit(std::string_view root) { return root.size() + kRootReserve < PATH_MAX; }

std::optional<std::uint64_t> FreeSpaceK(const std::string& directory) {
  fs::path path(directory);
  while (true) {
    struct statvfs st;
    if (::statvfs(path.c_str(), &st) == 0) {
      return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize) / 1024;
    }
    // At "/" or an exhausted relative path no parent is left to try.
    if (!path.has_relative_path()) return std::nullopt;
    path = path.parent_path();
  }
}

bool SameFileTime(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  std::tm ta{}, tb{};
  if (::localtime_r(&sa.st_mtime, &ta) == nullptr || ::localtime_r(&sb.st_mtime, &tb) == nullptr) return false;
  // Halving the seconds pairs 10 with 11, but 11 and 12 differ.
  return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday && ta.tm_hour == tb.tm_hour &&
         ta.tm_min == tb.tm_min && ta.tm_sec / 2 == tb.tm_sec / 2;
}

}  // namespace installer
