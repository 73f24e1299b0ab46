/*
 * Tests the expansion of SZDD-compressed files through two entrances: LzExpand, a session with
 * handles that must be started before a copy, and ExpandToFd, which works on two open descriptors.
 * Most compressed input is made at run time with the mscompress command, which must be installed.
 * Input without the full signature has to come out unchanged. Further tests damage, cut or
 * reposition the input, or make the output fail, and look at the kLz code that comes back.
 */
#include "installer/core/lz_expand.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "installer/tests/test_support.h"

namespace installer {
namespace {

using namespace std::string_view_literals;
using testing::Quoted;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;

// Compresses `path` with Debian's mscompress, which writes "<path>_".
std::string Compress(const std::string& path) {
  const testing::CommandResult result = RunCommand("mscompress " + Quoted(path));
  EXPECT_EQ(result.status, 0) << result.output;
  return path + "_";
}

// A result of 0 or more is the number of bytes written; otherwise it is one of the kLz codes.
struct Expanded {
  long long result = 0;
  std::string bytes;
};

// Runs one whole session: LZStart first, because a copy without it fails, then open, copy and
// close, and only then is dest read back. The bytes are returned after a failed copy too.
Expanded ExpandWithSession(const std::string& source, const std::string& dest) {
  LzExpand lz;
  EXPECT_EQ(lz.LZStart(), 1);
  const int in = lz.LZOpenFile(source, LzOpenMode::kRead);
  const int out = lz.LZOpenFile(dest, LzOpenMode::kCreate);
  const long long result = lz.CopyLZFile(in, out);
  lz.LZClose(in);
  lz.LZClose(out);
  lz.LZDone();
  return {result, ReadFile(dest)};
}

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() % 256);
  return bytes;
}

std::string Repetitive(std::size_t size) {
  std::string text;
  while (text.size() < size) text += "Monte Carlo electron trajectories in solids, segment by segment.\r\n";
  text.resize(size);
  return text;
}

TEST(LzExpand, CompressedFilesExpandToTheOriginal) {
  struct Case {
    const char* what;
    std::size_t size;
    bool random;
  };
  // 70000 bytes go past the 4096-byte window of the format and past one 64 KiB output piece.
  // Random contents hold few repeats, so nearly all of them are stored as literals.
  constexpr Case kCases[] = {
      // Debian's mscompress writes a wrong stream for files under 16 bytes, so
      // the shortest case here is 16 bytes.
      {"short", 16, false},        {"text", 5000, false},
      {"window wrap", 70000, false}, {"incompressible", 70000, true},
  };
  TempDir dir;
  for (const Case& c : kCases) {
    const std::string original = c.random ? RandomBytes(c.size, 7) : Repetitive(c.size);
    // Two cases share the size 70000; the "r" keeps their files apart.
    const std::string plain = dir / (std::string("file") + std::to_string(c.size) + (c.random ? "r" : ""));
    WriteFile(plain, original);
    const std::string compressed = Compress(plain);
    // Without the signature the file would be copied as it is, and the case would never reach the
    // decoder.
    ASSERT_EQ(ReadFile(compressed).substr(0, 4), "SZDD") << c.what;
    const Expanded expanded = ExpandWithSession(compressed, plain + ".out");
    EXPECT_EQ(expanded.result, static_cast<long long>(original.size())) << c.what;
    EXPECT_TRUE(expanded.bytes == original) << c.what;
  }
}

TEST(LzExpand, UncompressedFilesPassThrough) {
  // The signature is eight bytes long and the fourth entry has the first seven, so a single
  // missing byte already makes the file plain data. An empty file gives the result 0.
  constexpr const char* kContents[] = {"", "SZ", "SZDD", "SZDD\x88\xF0\x27", "plain text\r\n", "SZDD but not the magic"};
  TempDir dir;
  for (const char* contents : kContents) {
    WriteFile(dir / "plain", std::string(contents));
    const Expanded expanded = ExpandWithSession(dir / "plain", dir / "out");
    EXPECT_EQ(expanded.result, static_cast<long long>(std::string(contents).size())) << contents;
    EXPECT_EQ(expanded.bytes, contents) << contents;
  }
}

TEST(LzExpand, DamagedFilesGiveAnError) {
  TempDir dir;
  WriteFile(dir / "text", Repetitive(5000));
  const std::string compressed = ReadFile(Compress(dir / "text"));
  struct Case {
    const char* what;
    std::size_t at;
    char byte;
    long long error;
  };
  // Byte 8 is the method, and bytes 10 to 13 hold the expanded size, lowest byte first. 5000 is
  // 0x1388, so 0x10 in byte 12 announces 0x101388 = 1053576 bytes, and 0x00 in byte 11 announces
  // 0x88 = 136.
  constexpr Case kCases[] = {
      {"unknown method", 8, 'B', kLzUnknownAlg},
      {"announced size too large", 12, 0x10, kLzRead},
      {"announced size too small", 11, 0x00, kLzRead},
  };
  for (const Case& c : kCases) {
    std::string damaged = compressed;
    damaged[c.at] = c.byte;
    WriteFile(dir / "damaged", damaged);
    EXPECT_EQ(ExpandWithSession(dir / "damaged", dir / "out").result, c.error) << c.what;
  }
  // Every cut that keeps the signature is noticed.
  for (std::size_t cut = 8; cut < compressed.size(); ++cut) {
    WriteFile(dir / "cut", compressed.substr(0, cut));
    EXPECT_EQ(ExpandWithSession(dir / "cut", dir / "out").result, kLzRead) << "cut at " << cut;
  }
}

// "abc" compressed: the SZDD header announcing 3 bytes, then one control
// byte with three literals.
constexpr std::string_view kAbcCompressed = "SZDD\x88\xF0\x27\x33\x41\x00\x03\x00\x00\x00\x07" "abc"sv;

TEST(LzExpand, CopiesFromTheCurrentPosition) {
  struct Case {
    const char* what;
    std::string prefix;
    std::string_view file;
    std::string expanded;  // what the copy writes
  };
  // The signature is looked for at the current position, not at the start of the file, and nothing
  // of the prefix may reach the output.
  const Case kCases[] = {
      {"compressed at the start", "", kAbcCompressed, "abc"},
      {"compressed after 7 bytes", "7 bytes", kAbcCompressed, "abc"},
      {"compressed after a compressed file", std::string(kAbcCompressed), kAbcCompressed, "abc"},
      {"plain after 7 bytes", "7 bytes", "plain", "plain"},
  };
  TempDir dir;
  for (const Case& c : kCases) {
    WriteFile(dir / "in", c.prefix + std::string(c.file));
    const int in = ::open((dir / "in").c_str(), O_RDONLY);
    const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(::lseek(in, static_cast<off_t>(c.prefix.size()), SEEK_SET), static_cast<off_t>(c.prefix.size()));
    const LzCopyResult result = ExpandToFd(in, out);
    ::close(in);
    ::close(out);
    EXPECT_EQ(result.error, 0) << c.what;
    EXPECT_EQ(ReadFile(dir / "out"), c.expanded) << c.what;
    EXPECT_EQ(result.bytes, static_cast<long long>(c.expanded.size())) << c.what;
  }
}

TEST(LzExpand, WriteErrorsKeepTheirCause) {
  TempDir dir;
  // Expanded output is written in pieces of 64 KiB: a failure is noticed at
  // the last piece and at one before it.
  WriteFile(dir / "text", Repetitive(5000));
  WriteFile(dir / "long", Repetitive(200000));
  // 5000 bytes fit into one piece, so the error comes with the last write; 200000 bytes make three
  // pieces of 65536 and a rest of 3392. Linux opens /dev/full normally and fails writes to it with
  // ENOSPC.
  for (const std::string& source : {dir / "text", Compress(dir / "text"), Compress(dir / "long")}) {
    const int in = ::open(source.c_str(), O_RDONLY);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const LzCopyResult result = ExpandToFd(in, full);
    EXPECT_EQ(result.error, kLzWrite) << source;
    EXPECT_EQ(result.sys_errno, ENOSPC) << source;
    ::close(in);
    ::close(full);
  }
}

TEST(LzExpand, SessionHandles) {
  TempDir dir;
  WriteFile(dir / "a", std::string("abc"));
  LzExpand lz;
  EXPECT_EQ(lz.LZOpenFile(dir / "missing", LzOpenMode::kRead), kLzBadInHandle);
  EXPECT_EQ(lz.LZOpenFile(dir / "no/such/dir", LzOpenMode::kCreate), kLzBadOutHandle);
  const int in = lz.LZOpenFile(dir / "a", LzOpenMode::kRead);
  const int out = lz.LZOpenFile(dir / "b", LzOpenMode::kCreate);
  EXPECT_EQ(lz.CopyLZFile(in, out), kLzGlobalAlloc) << "copy before LZStart";
  lz.LZStart();
  EXPECT_EQ(lz.CopyLZFile(out + 100, out), kLzBadInHandle);
  EXPECT_EQ(lz.CopyLZFile(in, out + 100), kLzBadOutHandle);
  // The refused copies above used up no input: all 3 bytes are still there.
  EXPECT_EQ(lz.CopyLZFile(in, out), 3);
  lz.LZDone();
  // Handles are plain file descriptors, so fcntl can tell that this one is closed.
  EXPECT_EQ(::fcntl(in, F_GETFD), -1) << "LZDone closes the handles left open";
}

TEST(LzExpandFuzz, MutatedCompressedFiles) {
  TempDir dir;
  WriteFile(dir / "text", Repetitive(3000));
  const std::string compressed = ReadFile(Compress(dir / "text"));
  std::mt19937 random(4711);
  for (int round = 0; round < 400; ++round) {
    std::string damaged = compressed;
    for (int e = 0; e < 1 + static_cast<int>(random() % 6); ++e) {
      // Adding 8 leaves the signature whole, so the file still goes to the decoder and not through
      // as plain data.
      damaged[8 + random() % (damaged.size() - 8)] = static_cast<char>(random() % 256);
    }
    WriteFile(dir / "damaged", damaged);
    const Expanded expanded = ExpandWithSession(dir / "damaged", dir / "out");
    if (expanded.result >= 0) {
      EXPECT_EQ(expanded.result, static_cast<long long>(expanded.bytes.size())) << round;
    }
  }
}

}  // namespace
}  // namespace installer
