// A program that runs once per user: a lock file in the user's runtime
// directory, held for as long as the lock object lives. The system drops the
// lock when the process ends, however it ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class InstanceLock {
 public:
  // The lock of the program `name` ($XDG_RUNTIME_DIR/<name>.lock, or a
  // per-user file in /tmp without that directory); nullptr when another
  // instance holds it or the file cannot be opened.
  static std::unique_ptr<InstanceLock> Acquire(std::string_view name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
