#include "installer/core/open_beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace installer {
namespace {

constexpr int kFileFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;

int OpenAt2(int dir, const std::string& path) {
  open_how how{};
  how.flags = kFileFlags;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  // EAGAIN: a rename elsewhere raced with the lookup; a few retries, not an
  // endless loop under a steady stream of renames.
  int fd = -1;
  for (int attempt = 0; attempt < 16; ++attempt) {
    fd = static_cast<int>(::syscall(SYS_openat2, dir, path.c_str(), &how, sizeof how));
    if (fd >= 0 || errno != EAGAIN) break;
  }
  return fd;
}

// Without openat2: one component at a time, following no link and refusing
// "..".
int OpenByComponents(int dir, std::string_view path) {
  int current = ::dup(dir);
  while (current >= 0) {
    const std::size_t slash = path.find('/');
    const std::string component(path.substr(0, slash));
    if (component == "..") {
      ::close(current);
      errno = EXDEV;
      return -1;
    }
    const bool last = slash == std::string_view::npos;
    const int next = component.empty() || component == "."
                         ? (last ? ::openat(current, ".", kFileFlags) : ::dup(current))
                         : ::openat(current, component.c_str(),
                                    last ? kFileFlags | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    ::close(current);
    errno = error;
    if (last) return next;
    current = next;
    path.remove_prefix(slash + 1);
  }
  return -1;
}

}  // namespace

int OpenBeneath(const std::string& root, std::string_view relative) {
  const int dir = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  int fd = OpenAt2(dir, std::string(relative));
  // Kernels before 5.6, or a sandbox that filters the call.
  if (fd < 0 && (errno == ENOSYS || errno == EPERM)) fd = OpenByComponents(dir, relative);
  const int error = errno;
  ::close(dir);
  errno = error;
  return fd;
}

int OpenBeneathFollowingNoLink(const std::string& root, std::string_view relative) {
  const int dir = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  const int fd = OpenByComponents(dir, relative);
  const int error = errno;
  ::close(dir);
  errno = error;
  return fd;
}

}  // namespace installer
