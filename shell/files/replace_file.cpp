/*
 * Writes a whole file by swapping in a finished temporary file or, for devices and pipes, in
 * place. ReplaceFile and WriteOutputFile settle the path and permissions; ReplaceWithMode then
 * creates, writes, syncs, closes and renames, in that order.
 */
#include "shell/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace shell {
namespace {

// What a file created the ordinary way gets: 0666 less the umask.
mode_t NewFileMode() {
  // The umask can only be read by setting it, so the old value is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

ReplaceFileResult ReplaceWithMode(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode) {
  const std::filesystem::path target(path);
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp replaces the X characters in place and therefore needs a writable, null-terminated
  // buffer.
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return ReplaceFileResult::kCreateFailed;
  temporary = name.data();
  // mkstemp creates the file for its owner only, hence the fchmod. The sync comes before the
  // rename so that the target's name does not pass to data still unwritten.
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Testing close first releases the descriptor even after a failed write.
  if (::close(fd) != 0 || !written) {
    std::remove(temporary.c_str());
    return ReplaceFileResult::kWriteFailed;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return ReplaceFileResult::kRenameFailed;
  }
  return ReplaceFileResult::kOk;
}

}  // namespace

ReplaceFileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return ReplaceWithMode(path, bytes, NewFileMode());
}

ReplaceFileResult WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return ReplaceFile(path, bytes);
  // A directory takes this path too, and the rename onto it then reports the failure.
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status)) {
    // The new file keeps the permissions of the one it replaces.
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return ReplaceWithMode(error ? path : target.string(), bytes, static_cast<mode_t>(status.permissions()));
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return ReplaceFileResult::kCreateFailed;
  const bool written = WriteAll(fd, bytes);
  return ::close(fd) == 0 && written ? ReplaceFileResult::kOk : ReplaceFileResult::kWriteFailed;
}

}  // namespace shell
