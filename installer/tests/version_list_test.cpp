#include "installer/core/version_list.h"

#include <gtest/gtest.h>

#include "installer/core/language_names.h"
#include "installer/tests/elf_fixture.h"
#include "installer/tests/test_support.h"

namespace installer {
namespace {

TEST(VersionList, FlagWords) {
  struct Case {
    std::uint32_t flags;
    const char* text;
  };
  constexpr Case kCases[] = {
      {0x00, "No flags"}, {0x01, "Debug "}, {0x03, "Debug Pre-release "}, {0x3F, "Debug Pre-release Patched Private Info Special "},
      {0x40, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(FileFlagsText(c.flags), c.text) << c.flags;
}

TEST(VersionList, OperatingSystemWords) {
  struct Case {
    std::uint32_t os;
    const char* text;
  };
  constexpr Case kCases[] = {
      {0x00000000, "Unknown"},     {0x00010000, "DOS"},
      {0x00010001, "Windows 3.0 or later under DOS"}, {0x00010004, "Windows-32 under DOS"},
      {0x00020000, "OS/2-16"},     {0x00020002, "OS/2-16 PM-16"},
      {0x00030000, "OS/2-32"},     {0x00030003, "OS/2-32 PM-32"},
      {0x00040000, "Windows NT"},  {0x00040004, "Windows-32 under Windows-NT"},
      {0x00040001, "Unknown"},     {0x00050000, "Unknown"},
  };
  for (const Case& c : kCases) EXPECT_EQ(OperatingSystemText(c.os), c.text) << std::hex << c.os;
}

TEST(VersionList, TypeWords) {
  struct Case {
    std::uint32_t type;
    std::uint32_t subtype;
    const char* text;
  };
  constexpr Case kCases[] = {
      {0, 0, "Unknown"},
      {1, 9, "Application"},
      {2, 0, "Dynamic-link library"},
      {3, 1, "Device driver (Printer)"},
      {3, 4, "Device driver (Display)"},
      {3, 10, "Device driver (Communication)"},
      {3, 11, "Device driver (Unknown)"},
      {3, 0, "Device driver (Unknown)"},
      {4, 3, "Font (TrueType)"},
      {4, 4, "Font (Unknown)"},
      {5, 7, "Virtual device (7)"},
      {6, 0, "Unknown"},
      {7, 0, "Static-link library"},
      {0x10001, 0, "Unknown"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FileTypeText(c.type, c.subtype), c.text) << c.type << "/" << c.subtype;
}

TEST(VersionList, LanguageNames) {
  EXPECT_EQ(VerLanguageName(0x0409), "U.S. English");
  EXPECT_EQ(VerLanguageName(0x0411), "Japanese");
  EXPECT_EQ(VerLanguageName(0x0000), "Language Neutral");
  EXPECT_EQ(VerLanguageName(0x7777), "Unknown language");
}

TEST(VersionList, LinesOfAResource) {
  VersionDescription d;
  d.fixed.file_version_ms = 0x00010002;
  d.fixed.file_version_ls = 0x00030004;
  d.fixed.file_flags = 0x03;
  d.fixed.file_os = 0x00010001;
  d.fixed.file_type = 1;
  d.translation = {0x0409, 1252};
  d.strings = {{"CompanyName", "Team"}, {"Comments", ""}};
  const VersionList list = VersionListOfBlock(BuildVersionResource(d));
  EXPECT_EQ(list.result, 1);
  const std::vector<std::string> expected = {
      "File version:\t1.2.3.4",
      "Product version:\t0.0.0.0",
      "File flags:\tDebug Pre-release ",
      "Operating sys:\tWindows 3.0 or later under DOS",
      "File type:\tApplication",
      "Language:\tU.S. English",
      "Comments:\tUnknown",  // empty counts as missing
      "Company:\tTeam",
      "Description:\tUnknown",
      "File version:\tUnknown",
      "Internal name:\tUnknown",
      "Copyright:\tUnknown",
      "Trademarks:\tUnknown",
      "Original name:\tUnknown",
      "Private build:\tUnknown",
      "Product name:\tUnknown",
      "Product version:\tUnknown",
      "Special build:\tUnknown",
  };
  ASSERT_EQ(list.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.lines[i].Text(), expected[i]) << i;
}

// A root block by hand: key "VS_VERSION_INFO" and optionally the fixed block,
// with neither string nor translation list.
std::vector<std::uint8_t> RootOnly(bool with_fixed) {
  std::vector<std::uint8_t> block;
  const auto put16 = [&](std::uint16_t v) {
    block.push_back(static_cast<std::uint8_t>(v));
    block.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  put16(0);
  put16(with_fixed ? 52 : 0);
  put16(0);
  for (char c : std::string("VS_VERSION_INFO")) put16(static_cast<std::uint8_t>(c));
  put16(0);
  put16(0);  // padding to 4
  if (with_fixed) {
    const std::uint32_t words[13] = {kFixedFileInfoSignature, 0x10000, 0x00020000, 0, 0, 0, 0x3F, 0, 0, 2, 0, 0, 0};
    for (std::uint32_t w : words) {
      put16(static_cast<std::uint16_t>(w));
      put16(static_cast<std::uint16_t>(w >> 16));
    }
  }
  block[0] = static_cast<std::uint8_t>(block.size());
  return block;
}

TEST(VersionList, MissingParts) {
  const VersionList no_fixed = VersionListOfBlock(RootOnly(false));
  EXPECT_EQ(no_fixed.result, 0);
  ASSERT_EQ(no_fixed.lines.size(), 1u);
  EXPECT_EQ(no_fixed.lines[0].Text(), "Version information is not available.");

  const VersionList no_translation = VersionListOfBlock(RootOnly(true));
  EXPECT_EQ(no_translation.result, 1);
  ASSERT_EQ(no_translation.lines.size(), 18u);
  EXPECT_EQ(no_translation.lines[0].Text(), "File version:\t2.0.0.0");
  EXPECT_EQ(no_translation.lines[4].Text(), "File type:\tDynamic-link library");
  EXPECT_EQ(no_translation.lines[5].Text(), "Language:\tUnknown");
  EXPECT_EQ(no_translation.lines[17].Text(), "Special build:\tUnknown");

  testing::TempDir dir;
  testing::WriteFile(dir / "plain", std::string("no version here"));
  const VersionList plain = FillVersionList(dir / "plain");
  EXPECT_EQ(plain.result, 0);
  EXPECT_TRUE(plain.lines.empty());
  testing::WriteFile(dir / "elf", testing::ElfWithSection(BuildVersionResource({})));
  EXPECT_EQ(FillVersionList(dir / "elf").result, 1);
}

}  // namespace
}  // namespace installer
