#include "installer/core/lz_expand.h"

#include <fcntl.h>
#include <mspack.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace installer {
namespace {

constexpr std::array<unsigned char, 8> kSzddMagic = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::array<unsigned char, 8> kQbasicMagic = {'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};

// libmspack reads and writes through this system: the "file name" it is given
// is a pointer to one of these, so it works on our open descriptors. Offsets
// it seeks to and is told count from `base`, where the copy started: the
// compressed file may begin anywhere in the descriptor.
struct FdFile {
  int fd = -1;
  off_t base = 0;
  long long written = 0;
  int sys_errno = 0;
  // The expander hands over a few bytes at a time: its output is gathered
  // here and written in large pieces.
  bool buffered = false;
  std::string pending;
};

constexpr std::size_t kFlushSize = 65536;

FdFile* AsFdFile(mspack_file* file) { return reinterpret_cast<FdFile*>(file); }

mspack_file* FdOpen(mspack_system*, const char* filename, int) {
  return reinterpret_cast<mspack_file*>(const_cast<char*>(filename));
}

void FdClose(mspack_file*) {}

int FdRead(mspack_file* file, void* buffer, int bytes) {
  FdFile* f = AsFdFile(file);
  ssize_t n;
  do {
    n = ::read(f->fd, buffer, static_cast<std::size_t>(bytes));
  } while (n < 0 && errno == EINTR);
  if (n < 0) f->sys_errno = errno;
  return static_cast<int>(n);
}

// Writes `size` bytes unless the descriptor fails; the bytes written.
std::size_t WriteAll(FdFile& f, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(f.fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      f.sys_errno = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  f.written += static_cast<long long>(done);
  return done;
}

// Writes what is gathered; false when not all of it could be written.
bool Flush(FdFile& f) {
  const bool complete = WriteAll(f, f.pending.data(), f.pending.size()) == f.pending.size();
  f.pending.clear();
  return complete;
}

int FdWrite(mspack_file* file, void* buffer, int bytes) {
  FdFile* f = AsFdFile(file);
  const char* data = static_cast<const char*>(buffer);
  if (!f->buffered) return static_cast<int>(WriteAll(*f, data, static_cast<std::size_t>(bytes)));
  f->pending.append(data, static_cast<std::size_t>(bytes));
  if (f->pending.size() >= kFlushSize && !Flush(*f)) return -1;
  return bytes;
}

int FdSeek(mspack_file* file, off_t offset, int mode) {
  FdFile* f = AsFdFile(file);
  if (mode == MSPACK_SYS_SEEK_START) {
    if (offset < 0) return -1;
    return ::lseek(f->fd, f->base + offset, SEEK_SET) < 0 ? -1 : 0;
  }
  const off_t at = ::lseek(f->fd, offset, mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END);
  // Never before the start of the compressed file.
  if (at >= 0 && at < f->base) {
    ::lseek(f->fd, f->base, SEEK_SET);
    return -1;
  }
  return at < 0 ? -1 : 0;
}

off_t FdTell(mspack_file* file) {
  const FdFile* f = AsFdFile(file);
  const off_t at = ::lseek(f->fd, 0, SEEK_CUR);
  return at < 0 ? -1 : at - f->base;
}

void FdMessage(mspack_file*, const char*, ...) {}

void* FdAlloc(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }

void FdFree(void* ptr) { std::free(ptr); }

void FdCopy(void* src, void* dest, std::size_t bytes) { std::memcpy(dest, src, bytes); }

mspack_system kFdSystem = {FdOpen, FdClose, FdRead, FdWrite, FdSeek, FdTell, FdMessage, FdAlloc, FdFree, FdCopy, nullptr};

int LzErrorOf(int mspack_error) {
  switch (mspack_error) {
    case MSPACK_ERR_WRITE: return kLzWrite;
    case MSPACK_ERR_NOMEMORY: return kLzGlobalAlloc;
    case MSPACK_ERR_SIGNATURE:
    case MSPACK_ERR_DATAFORMAT: return kLzUnknownAlg;
    default: return kLzRead;
  }
}

struct DecompressorDeleter {
  void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};

LzCopyResult Expand(FdFile& in, FdFile& out) {
  std::unique_ptr<msszdd_decompressor, DecompressorDeleter> decompressor(
      mspack_create_szdd_decompressor(&kFdSystem));
  if (!decompressor) return {0, kLzGlobalAlloc, 0};
  const char* in_name = reinterpret_cast<const char*>(&in);
  msszddd_header* header = decompressor->open(decompressor.get(), in_name);
  if (!header) return {0, LzErrorOf(decompressor->last_error(decompressor.get())), in.sys_errno};
  out.buffered = true;
  const int status = decompressor->extract(decompressor.get(), header, reinterpret_cast<const char*>(&out));
  const bool flushed = Flush(out);
  const off_t expected = header->length;
  decompressor->close(decompressor.get(), header);
  if (status == MSPACK_ERR_OK && !flushed) return {out.written, kLzWrite, out.sys_errno};
  if (status != MSPACK_ERR_OK) {
    const int error = LzErrorOf(status);
    return {out.written, error, error == kLzWrite ? out.sys_errno : in.sys_errno};
  }
  // The format carries no checksum: a cut or damaged stream shows as an
  // expanded size other than the one the header announces.
  if (out.written != expected) return {out.written, kLzRead, in.sys_errno};
  return {out.written, 0, 0};
}

LzCopyResult CopyPlain(FdFile& in, FdFile& out) {
  std::array<char, 65536> buffer;
  for (;;) {
    const int n = FdRead(reinterpret_cast<mspack_file*>(&in), buffer.data(), static_cast<int>(buffer.size()));
    if (n < 0) return {out.written, kLzRead, in.sys_errno};
    if (n == 0) return {out.written, 0, 0};
    if (FdWrite(reinterpret_cast<mspack_file*>(&out), buffer.data(), n) != n) {
      return {out.written, kLzWrite, out.sys_errno};
    }
  }
}

}  // namespace

LzCopyResult ExpandToFd(int source_fd, int dest_fd) {
  FdFile in;
  in.fd = source_fd;
  FdFile out;
  out.fd = dest_fd;
  const off_t start = ::lseek(source_fd, 0, SEEK_CUR);
  std::array<unsigned char, 8> magic{};
  std::size_t got = 0;
  while (got < magic.size()) {
    const int n = FdRead(reinterpret_cast<mspack_file*>(&in), magic.data() + got, static_cast<int>(magic.size() - got));
    if (n < 0) return {0, kLzRead, in.sys_errno};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (start < 0 || ::lseek(source_fd, start, SEEK_SET) < 0) return {0, kLzRead, errno};
  in.base = start;
  const bool compressed = got == magic.size() && (magic == kSzddMagic || magic == kQbasicMagic);
  return compressed ? Expand(in, out) : CopyPlain(in, out);
}

int LzExpand::LZStart() {
  started_ = true;
  return 1;
}

void LzExpand::LZDone() {
  for (int handle : handles_) ::close(handle);
  handles_.clear();
  started_ = false;
}

int LzExpand::LZOpenFile(const std::string& path, LzOpenMode mode) {
  const bool read = mode == LzOpenMode::kRead;
  const int fd = read ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC)
                      : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return read ? kLzBadInHandle : kLzBadOutHandle;
  handles_.insert(fd);
  return fd;
}

long long LzExpand::CopyLZFile(int source, int dest) {
  // As with the classic library, the copy buffers exist only inside a session.
  if (!started_) return kLzGlobalAlloc;
  if (!handles_.contains(source)) return kLzBadInHandle;
  if (!handles_.contains(dest)) return kLzBadOutHandle;
  const LzCopyResult result = ExpandToFd(source, dest);
  last_errno_ = result.sys_errno;
  return result.error != 0 ? result.error : result.bytes;
}

void LzExpand::LZClose(int handle) {
  if (handles_.erase(handle) != 0) ::close(handle);
}

}  // namespace installer
