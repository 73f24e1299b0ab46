/*
 * Answers from values kept in the shared context, which the automation setters overwrite; only the
 * executable's path falls back to asking the kernel, when none has been set.
 */
#include "shell/platform/system_info.h"

#include <unistd.h>

#include <climits>

#include "shell/platform/internal/context.h"

namespace platform {

PlatformVersion GetVersion() {
  const internal::Context& context = internal::GetContext();
  return {context.version_major, context.version_minor};
}

std::string GetModuleFileName() {
  const internal::Context& context = internal::GetContext();
  if (!context.module_file_name.empty()) return context.module_file_name;
  char path[PATH_MAX];
  // readlink adds no terminator, so the count it returns sets the string's length; a failure gives
  // an empty string.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace platform

namespace platform::automation {

void SetPlatformVersion(int major, int minor) {
  internal::Context& context = internal::GetContext();
  context.version_major = major;
  context.version_minor = minor;
}

void SetModuleFileName(std::string path) { internal::GetContext().module_file_name = std::move(path); }

}  // namespace platform::automation
