#include "installer/core/version_resource.h"

#include <gtest/gtest.h>

#include <random>

#include "installer/core/version_description.h"

namespace installer {
namespace {

using namespace std::string_view_literals;

VersionDescription Sample() {
  VersionDescription d;
  d.fixed.file_version_ms = 0x00010002;
  d.fixed.file_version_ls = 0x00030004;
  d.fixed.product_version_ms = 0x00050006;
  d.fixed.file_flags = 0x3;
  d.fixed.file_os = 0x00040004;
  d.fixed.file_type = 3;
  d.fixed.file_subtype = 4;
  d.translation = {0x0411, 932};
  d.strings = {{"CompanyName", "Team \xC3\xA9 \xF0\x9F\x94\xAC"}, {"Comments", ""}, {"ProductName", "Suite"},
               {"Kommentar\xC3\xA9", "non-ASCII key"}, {"\xF0\x9F\x94\xAC", "key beyond the BMP"}};
  return d;
}

TEST(VersionResource, RoundTrip) {
  const std::vector<std::uint8_t> block = BuildVersionResource(Sample());
  const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->file_version_ms, 0x00010002u);
  EXPECT_EQ(fixed->file_version_ls, 0x00030004u);
  EXPECT_EQ(fixed->product_version_ms, 0x00050006u);
  EXPECT_EQ(fixed->file_flags, 3u);
  EXPECT_EQ(fixed->file_os, 0x00040004u);
  EXPECT_EQ(fixed->file_subtype, 4u);
  const std::vector<Translation> translations = QueryTranslations(block);
  ASSERT_EQ(translations.size(), 1u);
  EXPECT_EQ(translations[0], (Translation{0x0411, 932}));
  EXPECT_EQ(QueryString(block, translations[0], "CompanyName"), "Team \xC3\xA9 \xF0\x9F\x94\xAC");
  EXPECT_EQ(QueryString(block, translations[0], "companyname"), "Team \xC3\xA9 \xF0\x9F\x94\xAC");
  EXPECT_EQ(QueryString(block, translations[0], "Comments"), "");
  EXPECT_EQ(QueryString(block, translations[0], "ProductName"), "Suite");
  EXPECT_EQ(QueryString(block, translations[0], "LegalCopyright"), std::nullopt);
  // Keys outside ASCII match as text, not byte for unit.
  EXPECT_EQ(QueryString(block, translations[0], "Kommentar\xC3\xA9"), "non-ASCII key");
  EXPECT_EQ(QueryString(block, translations[0], "KOMMENTAR\xC3\xA9"), "non-ASCII key");
  EXPECT_EQ(QueryString(block, translations[0], "\xF0\x9F\x94\xAC"), "key beyond the BMP");
  EXPECT_EQ(QueryString(block, translations[0], "Kommentare"), std::nullopt);
  EXPECT_EQ(QueryString(block, {0x0409, 1252}, "ProductName"), std::nullopt);
  EXPECT_TRUE(VerQueryValue(block, "\\StringFileInfo\\041103A4\\ProductName")) << "table keys match in any case";
  EXPECT_FALSE(VerQueryValue(block, "\\NoSuchBlock"));
}

TEST(VersionDescription, Lines) {
  struct Case {
    std::string_view text;
    int error_line;
  };
  constexpr Case kCases[] = {
      {"[Fixed]\nFileVersion=1.2.3.4\nFileType=0x2\n", 0},
      {"# comment\n\n[Strings]\nCompanyName = Team \n", 0},
      {"[Fixed]\nFileVersion=1.2.3\n", 2},
      {"[Fixed]\nFileVersion=1.2.3.65536\n", 2},
      {"[Fixed]\nFileType=two\n", 2},
      {"[Fixed]\nColour=1\n", 2},
      {"[Translation]\nLanguage=0x10000\n", 2},
      {"[Strings]\nno equals sign\n", 2},
      {"FileVersion=1.2.3.4\n", 1},
      // Strings that could not be read back as written.
      {"[Strings]\nCompanyName=Team\0 B\n"sv, 2},
      {"[Strings]\nCompany\0Name=Team\n"sv, 2},
      {"[Strings]\nCompany\\Name=Team\n", 2},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ParseVersionDescription(c.text).error_line, c.error_line) << c.text;
  }
  std::string large = "[Strings]\n";
  for (int i = 0; i < 400; ++i) large += "Key" + std::to_string(i) + "=" + std::string(100, 'v') + "\n";
  EXPECT_EQ(ParseVersionDescription(large).error_line, 401) << "a resource beyond 64 KiB";
  const DescriptionResult parsed =
      ParseVersionDescription("[Fixed]\r\nFileVersion=1.2.3.4\r\n[Translation]\r\nCodePage=1252\r\n[Strings]\r\nA=b\r\n");
  ASSERT_TRUE(parsed.description);
  EXPECT_EQ(parsed.description->fixed.file_version_ms, 0x00010002u);
  EXPECT_EQ(parsed.description->fixed.file_version_ls, 0x00030004u);
  EXPECT_EQ(parsed.description->translation.code_page, 1252);
  ASSERT_EQ(parsed.description->strings.size(), 1u);
  EXPECT_EQ(parsed.description->strings[0].second, "b");
}

void QueryEverything(std::span<const std::uint8_t> block) {
  QueryFixedFileInfo(block);
  for (const Translation& t : QueryTranslations(block)) QueryString(block, t, "CompanyName");
  QueryString(block, {0x0411, 932}, "ProductName");
  VerQueryValue(block, "\\StringFileInfo");
}

TEST(VersionResourceFuzz, TruncatedAndMutatedBlocks) {
  const std::vector<std::uint8_t> block = BuildVersionResource(Sample());
  for (std::size_t cut = 0; cut < block.size(); ++cut) {
    // A cut block is copied so that the sanitizer sees reads past its end.
    const std::vector<std::uint8_t> truncated(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut));
    QueryEverything(truncated);
    EXPECT_FALSE(QueryFixedFileInfo(truncated)) << "cut at " << cut;
  }
  std::mt19937 random(99);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::uint8_t> damaged = block;
    for (int e = 0; e < 1 + static_cast<int>(random() % 4); ++e) damaged[random() % damaged.size()] = random() % 256;
    QueryEverything(damaged);
  }
  for (int round = 0; round < 500; ++round) {
    std::vector<std::uint8_t> bytes(random() % 400);
    for (std::uint8_t& b : bytes) b = random() % 256;
    QueryEverything(bytes);
  }
}

}  // namespace
}  // namespace installer
