#include "installer/core/install_dirs.h"

#include <cstdlib>

namespace installer {
namespace {

// The variable's value when it is an absolute path (XDG base directories
// ignore relative ones), else $HOME joined with `fallback`.
std::string BaseDirectory(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + fallback;
}

}  // namespace

std::string DataHome() { return BaseDirectory("XDG_DATA_HOME", "/.local/share"); }

std::string ConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", "/.config"); }

std::string SharedFileDirectory() { return DataHome() + "/mcsuite/shared"; }

}  // namespace installer
