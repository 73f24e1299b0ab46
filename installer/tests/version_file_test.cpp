/*
 * Reads version resources out of ELF and PE files and compares the blocks with what objcopy and
 * peres extract from the same files. A block is fetched first, and the Query functions then take
 * the fixed data, translations and strings from it. The files are the test program itself,
 * ElfWithSection fixtures and a PE file built with the MinGW tools, so those commands must be
 * installed. The fuzz test feeds cut and damaged copies to the same parsing functions.
 */
#include "installer/core/version_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "installer/core/version_resource.h"
#include "installer/tests/elf_fixture.h"
#include "installer/tests/test_support.h"

namespace installer {
namespace {

using testing::Quoted;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// This test program carries the resource of tests/fixtures/installer_tests.version.
TEST(VersionFile, OwnExecutableRoundTrip) {
  std::vector<std::uint8_t> block;
  ASSERT_TRUE(GetFileVersionInfo("/proc/self/exe", block));
  EXPECT_EQ(GetFileVersionInfoSize("/proc/self/exe"), block.size());
  const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
  ASSERT_TRUE(fixed);
  // Each half packs two numbers, the first in the upper 16 bits: 1 and 2 here, 3 and 4 below, for
  // file version 1.2.3.4.
  EXPECT_EQ(fixed->file_version_ms, 0x00010002u);
  EXPECT_EQ(fixed->file_version_ls, 0x00030004u);
  EXPECT_EQ(fixed->file_flags, 2u);
  EXPECT_EQ(QueryString(block, {0x0409, 1252}, "FileDescription"), "Installer tests \xE2\x80\x94 core");

  // binutils reads the same bytes out of the section.
  TempDir dir;
  // The link is resolved in this process, because /proc/self/exe handed to objcopy would mean
  // objcopy's own file.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const testing::CommandResult dump = RunCommand("objcopy -O binary --only-section=" + std::string(kVersionSectionName) +
                                                 " " + Quoted(self) + " " + Quoted(dir / "section.bin"));
  ASSERT_EQ(dump.status, 0) << dump.output;
  EXPECT_TRUE(Bytes(ReadFile(dir / "section.bin")) == block);
}

TEST(VersionFile, FilesWithAndWithoutResource) {
  TempDir dir;
  const std::vector<std::uint8_t> block = BuildVersionResource({});
  WriteFile(dir / "with", testing::ElfWithSection(block));
  // The same file but for the section name: the resource is found by that name, so this one counts
  // as having none.
  WriteFile(dir / "other", testing::ElfWithSection(block, "mcsuite_other"));
  WriteFile(dir / "text", std::string("MZ but only text"));
  const testing::CommandResult sections = RunCommand("readelf -S " + Quoted(dir / "with"));
  EXPECT_NE(sections.output.find(kVersionSectionName), std::string::npos) << sections.output;

  EXPECT_TRUE(ReadFileVersionInfo(dir / "with").block == block);
  EXPECT_EQ(GetFileVersionInfoSize(dir / "other"), 0u);
  // Readable and empty are separate answers: a text file can be read but yields no block, while a
  // missing file is not readable at all.
  const FileVersionRead text = ReadFileVersionInfo(dir / "text");
  EXPECT_TRUE(text.readable);
  EXPECT_TRUE(text.block.empty());
  EXPECT_FALSE(ReadFileVersionInfo(dir / "missing").readable);
}

// The block name 040904e4 joins language 0x0409 and code page 0x04e4 = 1252, the same pair that
// Translation lists and QueryString is asked for.
constexpr char kResourceScript[] = R"(1 VERSIONINFO
FILEVERSION 1,2,3,4
PRODUCTVERSION 5,6,7,8
FILEFLAGSMASK 0x3f
FILEFLAGS 0x3
FILEOS 0x40004
FILETYPE 0x3
FILESUBTYPE 0x4
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904e4"
    BEGIN
      VALUE "CompanyName", "Example Works"
      VALUE "FileDescription", "Display driver"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1252
  END
END
)";

// A PE file built with the MinGW resource compiler and linker.
std::string BuildPe(const TempDir& dir) {
  WriteFile(dir / "v.rc", std::string(kResourceScript));
  const testing::CommandResult built =
      RunCommand("x86_64-w64-mingw32-windres --preprocessor=cat " + Quoted(dir / "v.rc") + " -O coff -o " +
                 Quoted(dir / "v.o") + " && x86_64-w64-mingw32-ld " + Quoted(dir / "v.o") + " -o " + Quoted(dir / "v.exe"));
  EXPECT_EQ(built.status, 0) << built.output;
  return dir / "v.exe";
}

TEST(VersionFile, PeResource) {
  TempDir dir;
  const std::string exe = BuildPe(dir);
  std::vector<std::uint8_t> block;
  ASSERT_TRUE(GetFileVersionInfo(exe, block));
  const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->file_version_ms, 0x00010002u);
  EXPECT_EQ(fixed->file_version_ls, 0x00030004u);
  // The lower half of 5,6,7,8: 7 in the upper 16 bits and 8 in the lower.
  EXPECT_EQ(fixed->product_version_ls, 0x00070008u);
  EXPECT_EQ(fixed->file_type, 3u);
  EXPECT_EQ(fixed->file_subtype, 4u);
  ASSERT_EQ(QueryTranslations(block).size(), 1u);
  EXPECT_EQ(QueryTranslations(block)[0], (Translation{0x0409, 1252}));
  EXPECT_EQ(QueryString(block, {0x0409, 1252}, "CompanyName"), "Example Works");

  // pev's resource extractor finds the same bytes.
  const testing::CommandResult extracted = RunCommand("cd " + Quoted(dir.path()) + " && peres -x v.exe");
  ASSERT_EQ(extracted.status, 0) << extracted.output;
  EXPECT_TRUE(Bytes(ReadFile(dir / "resources/versions/1.rc")) == block);
}

// Expects nothing of the answers, since a damaged file may or may not still hold a resource; what
// counts is that the calls return.
void FindInCopies(const std::vector<std::uint8_t>& file, unsigned seed) {
  // The step grows with the length: every cut up to 64 bytes is tried, then every second one, and
  // at 6400 the step is 101.
  for (std::size_t cut = 0; cut < file.size(); cut += 1 + cut / 64) {
    const std::vector<std::uint8_t> truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
    if (const auto block = FindVersionResource(truncated)) QueryFixedFileInfo(*block);
  }
  std::mt19937 random(seed);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> damaged = file;
    // Headers and tables are where a parser goes astray: damage the first
    // kilobytes and the end, where the ELF section table lies.
    for (int e = 0; e < 1 + static_cast<int>(random() % 4); ++e) {
      // Picks an offset in the first 1024 or the last 512 bytes; std::min keeps it inside files
      // shorter than that.
      const std::size_t at = random() % 2 ? random() % std::min<std::size_t>(damaged.size(), 1024)
                                          : damaged.size() - 1 - random() % std::min<std::size_t>(damaged.size(), 512);
      // About half of the changes write 0xFF, which turns size and offset fields into very large
      // values.
      damaged[at] = random() % 2 ? 0xFF : random() % 256;
    }
    if (const auto block = FindVersionResource(damaged)) {
      QueryFixedFileInfo(*block);
      QueryTranslations(*block);
    }
  }
}

TEST(VersionFileFuzz, TruncatedAndDamagedFiles) {
  TempDir dir;
  FindInCopies(Bytes(ReadFile(BuildPe(dir))), 1);
  FindInCopies(testing::ElfWithSection(BuildVersionResource({})), 2);
}

}  // namespace
}  // namespace installer
