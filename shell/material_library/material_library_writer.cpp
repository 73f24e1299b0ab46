#include "shell/material_library/material_library_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

namespace mcshell {
namespace {

// An exclusive lock on a directory, held until destruction. flock() locks
// belong to the open file, so a writer that dies, however it dies, releases
// its lock with it.
class DirectoryLock {
 public:
  static std::optional<DirectoryLock> Take(const std::filesystem::path& directory, std::chrono::milliseconds wait) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    DirectoryLock lock(fd);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock;
  }
  DirectoryLock(DirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  DirectoryLock& operator=(DirectoryLock&&) = delete;
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string LibraryRecordText(std::string_view name, const std::vector<std::string_view>& keys,
                              const std::vector<std::string>& values) {
  std::string text = "[";
  text += name;
  text += "]";
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    text += "\n";
    text += keys[i];
    text += "=" + values[i] + ";";
  }
  return text;
}

bool LibraryNameAllowed(std::string_view name) { return name.find_first_of("[];") == std::string_view::npos; }

bool LibraryValueAllowed(std::string_view value) {
  return value.find_first_of("[];=\r\n") == std::string_view::npos;
}

std::string RewrittenLibraryBytes(const MaterialLibrary& library, std::size_t region_begin, std::size_t region_end,
                                  const std::optional<std::string>& record) {
  const std::string& bytes = library.bytes;
  region_end = std::min(region_end, bytes.size());
  region_begin = std::min(region_begin, region_end);
  std::string result = bytes.substr(0, region_begin);
  if (record) result += "\n\n" + *record;
  result += bytes.substr(region_end);
  return result;
}

RewriteResult RewriteLibraryFile(const std::filesystem::path& path, int value_count, const LibraryEdit& edit,
                                 std::chrono::milliseconds lock_wait) {
  const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
  const std::optional<DirectoryLock> lock = DirectoryLock::Take(directory, lock_wait);
  if (!lock) return RewriteResult::kFailed;
  const std::optional<MaterialLibrary> library = ReadMaterialLibrary(path, value_count);
  if (!library) return RewriteResult::kFailed;
  const std::optional<std::string> bytes = edit(*library);
  if (!bytes) return RewriteResult::kUnchanged;
  struct stat library_status {};
  if (::stat(path.c_str(), &library_status) != 0) return RewriteResult::kFailed;

  const std::filesystem::path temporary = directory / kLibraryTemporaryName;
  // Only a writer holding the lock uses the temporary file, so one found now
  // was left by a writer that was killed. A directory of that name stays,
  // and the exclusive create below fails on it.
  ::unlink(temporary.c_str());
  const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) return RewriteResult::kFailed;
  // The new library keeps the old one's permissions; fsync before the rename
  // so that a crash of the system cannot leave an empty library behind.
  const bool written = ::fchmod(out, library_status.st_mode & 07777) == 0 && WriteAll(out, *bytes) &&
                       ::fsync(out) == 0;
  if (::close(out) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return RewriteResult::kFailed;
  }
  return RewriteResult::kRewritten;
}

}  // namespace mcshell
