// SZDD expansion through libmspack, from a descriptor positioned after a
// prefix: a copy that succeeds writes exactly the size the header announces
// (or, for a file that is not compressed, the bytes unchanged), and reports
// what it wrote; the same file gives the same answer and bytes wherever it
// starts in the descriptor.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "installer/core/lz_expand.h"

namespace {

// In-memory files, made once: the runs reuse them.
int MemoryFile(const char* name) {
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  return fd;
}

void Fill(int fd, std::string_view bytes) {
  FUZZ_CHECK(::ftruncate(fd, 0) == 0);
  FUZZ_CHECK(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
}

std::string Contents(int fd) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  FUZZ_CHECK(::pread(fd, bytes.data(), bytes.size(), 0) == size);
  return bytes;
}

struct Copy {
  installer::LzCopyResult result;
  std::string written;
};

Copy ExpandAfter(std::string_view prefix, std::string_view file) {
  static const int in = MemoryFile("szdd-in");
  static const int out = MemoryFile("szdd-out");
  Fill(in, std::string(prefix) + std::string(file));
  Fill(out, {});
  FUZZ_CHECK(::lseek(in, static_cast<off_t>(prefix.size()), SEEK_SET) == static_cast<off_t>(prefix.size()));
  FUZZ_CHECK(::lseek(out, 0, SEEK_SET) == 0);
  const installer::LzCopyResult result = installer::ExpandToFd(in, out);
  return {result, Contents(out)};
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace

// The first byte is the length of the prefix (mod 32), the rest the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string prefix(data[0] % 32, '\x5A');
  const Copy copy = ExpandAfter(prefix, file);
  const int error = copy.result.error;
  FUZZ_CHECK(error == 0 || error == installer::kLzRead || error == installer::kLzUnknownAlg ||
             error == installer::kLzGlobalAlloc);
  FUZZ_CHECK(copy.result.bytes == static_cast<long long>(copy.written.size()));
  if (error == 0) {
    constexpr std::string_view kSzdd = "SZDD\x88\xF0\x27\x33";
    constexpr std::string_view kQbasic = "SZ \x88\xF0\x27\x33\xD1";
    if (file.substr(0, 8) == kSzdd) {
      FUZZ_CHECK(file.size() >= 14 && copy.written.size() == LittleEndian32(file, 10));
    } else if (file.substr(0, 8) == kQbasic) {
      FUZZ_CHECK(file.size() >= 12 && copy.written.size() == LittleEndian32(file, 8));
    } else {
      FUZZ_CHECK(copy.written == file);
    }
  }
  if (!prefix.empty()) {
    const Copy at_start = ExpandAfter({}, file);
    FUZZ_CHECK(at_start.result.error == error && at_start.written == copy.written);
  }
  return 0;
}
