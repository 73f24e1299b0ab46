/*
 * Tells whether a file is open, mapped or running in some process, and whether a lock is held on
 * it. IsFileInUse identifies the file by device and inode and walks /proc comparing each process's
 * program, descriptors and mappings; IsFileLocked probes both kinds of Linux file lock. False also
 * covers whatever could not be examined, so it does not prove that the file is free.
 */
#include "installer/core/file_in_use.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace installer {
namespace {

// An inode number is unique only within its device, so both are needed; hard links to one file
// compare equal.
struct FileId {
  dev_t device;
  ino_t inode;
};

bool SameFile(const std::string& path, const FileId& id) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && st.st_dev == id.device && st.st_ino == id.inode;
}

bool HasOpenDescriptor(const std::string& process, const FileId& id) {
  const std::string fd_dir = process + "/fd";
  DIR* dir = ::opendir(fd_dir.c_str());
  // The process may have ended or belong to another user, and then counts as not holding the file.
  if (!dir) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    if (SameFile(fd_dir + "/" + entry->d_name, id)) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Mapped files show in /proc/<pid>/maps as "start-end perms offset major:minor inode path".
bool HasMapping(const std::string& process, const FileId& id) {
  std::ifstream maps(process + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    unsigned major_number = 0, minor_number = 0;
    unsigned long long inode = 0;
    // Skipped fields are not counted, so a full match returns 3. The device is in hex and the
    // inode in decimal: "08:01 4242" gives 8, 1 and 4242.
    if (std::sscanf(line.c_str(), "%*s %*s %*s %x:%x %llu", &major_number, &minor_number, &inode) != 3) continue;
    if (inode == id.inode && major_number == major(id.device) && minor_number == minor(id.device)) return true;
  }
  return false;
}

bool IsProcessDirectory(const char* name) {
  if (*name == '\0') return false;
  for (; *name; ++name) {
    if (*name < '0' || *name > '9') return false;
  }
  return true;
}

}  // namespace

bool IsFileInUse(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  const FileId id{st.st_dev, st.st_ino};
  DIR* proc = ::opendir("/proc");
  if (!proc) return false;
  bool in_use = false;
  while (const dirent* entry = ::readdir(proc)) {
    if (!IsProcessDirectory(entry->d_name)) continue;
    const std::string process = std::string("/proc/") + entry->d_name;
    // Mappings are checked as well because a mapped file stays in use after its descriptor is
    // closed.
    if (SameFile(process + "/exe", id) || HasOpenDescriptor(process, id) || HasMapping(process, id)) {
      in_use = true;
      break;
    }
  }
  ::closedir(proc);
  return in_use;
}

bool IsFileLocked(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting when the path is a FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // On Linux flock() and fcntl() locks do not see each other on local files, so the second kind
  // needs its own query.
  if (!locked) {
    ::flock(fd, LOCK_UN);
    struct flock probe {};
    // A write lock conflicts with read and write locks alike, and the zeroed start and length
    // cover the whole file.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  }
  ::close(fd);
  return locked;
}

}  // namespace installer
