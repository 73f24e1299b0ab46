// The expansion service: copies a file and expands it on the way when it is
// in the SZDD compressed format (decoded by libmspack); any other file passes
// through unchanged. A damaged or truncated compressed file is an error.
#pragma once

#include <set>
#include <string>

namespace installer {

// Negative results of LZOpenFile and CopyLZFile.
enum LzError : int {
  kLzBadInHandle = -1,
  kLzBadOutHandle = -2,
  kLzRead = -3,        // unreadable, truncated or damaged source
  kLzWrite = -4,       // the destination could not be written
  kLzGlobalAlloc = -5,  // out of memory
  kLzUnknownAlg = -8,  // compressed with an unknown method
};

struct LzCopyResult {
  long long bytes = 0;  // bytes written to the destination
  int error = 0;        // 0 or an LzError
  int sys_errno = 0;    // the system error behind kLzRead or kLzWrite, when there was one
};

// Copies `source_fd` from its current position to `dest_fd`, expanding SZDD.
LzCopyResult ExpandToFd(int source_fd, int dest_fd);

enum class LzOpenMode { kRead, kCreate };

// A session of copies in the manner of the classic expansion library: handles
// opened by LZOpenFile belong to the session, and LZDone (or the end of the
// session object) closes the ones still open.
class LzExpand {
 public:
  LzExpand() = default;
  LzExpand(const LzExpand&) = delete;
  LzExpand& operator=(const LzExpand&) = delete;
  ~LzExpand() { LZDone(); }

  // Starts the session; 1 when done.
  int LZStart();
  // Ends the session and closes the handles still open.
  void LZDone();
  // Opens `path` for reading, or creates it (mode 0644, truncated) for the
  // expanded copy. A handle (0 or more) or kLzBadInHandle / kLzBadOutHandle.
  int LZOpenFile(const std::string& path, LzOpenMode mode);
  // Bytes written, or an LzError.
  long long CopyLZFile(int source, int dest);
  void LZClose(int handle);

  // The system error of the last failed CopyLZFile, 0 when it had none.
  int last_errno() const { return last_errno_; }

 private:
  bool started_ = false;
  std::set<int> handles_;
  int last_errno_ = 0;
};

}  // namespace installer
