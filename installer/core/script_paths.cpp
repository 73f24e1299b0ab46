/*
 * These functions judge and join paths as plain text, without touching the disk. JoinScriptPath
 * checks nothing itself, so a script's path has to pass PathStaysInRoot before it is joined.
 */
#include "installer/core/script_paths.h"

#include "installer/core/text_encoding.h"

namespace installer {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

bool PathStaysInRoot(std::string_view path) {
  if (path.empty() || IsSeparator(path.front()) || HasControlCharacter(path)) return false;
  if (path.find(':') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    // Whole components are compared: "a\..\b" fails at its second component, while "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || HasControlCharacter(name)) return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

std::string JoinScriptPath(std::string_view root, std::string_view path) {
  std::string joined(root);
  if (path == ".") return joined;
  if (joined.empty() || joined.back() != '/') joined += '/';
  for (char c : path) joined += c == '\\' ? '/' : c;
  return joined;
}

}  // namespace installer
