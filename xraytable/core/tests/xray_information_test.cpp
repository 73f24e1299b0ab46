// The information text of an element, against the delivered data files,
// and what a missing or damaged file does.
#include "xraytable/core/xray_information.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace xraytable {
namespace {

namespace fs = std::filesystem;
using xraydata::XrayFile;

// The build has to define MC_SOURCE_DIR; the expected values come from the same files that the
// lookup reads.
const fs::path kDataDirectory = fs::path(MC_SOURCE_DIR) / "data";

// The lambda holds its own copy of the path, so the locator stays valid after the argument is
// gone.
DataFileLocator In(const fs::path& directory) {
  return [directory](std::string_view name) { return directory / name; };
}

// Record n of a data file read independently: the text after the n-th ";",
// from its "=" to the next ";".
std::string Value(std::string_view file, int n) {
  // Splitting at ";" makes the header record 0, so element n is record n. For "KA_DATA: cut
  // short;H=0.0;" and n = 1 the record is "H=0.0" and the result "0.0".
  std::ifstream stream(kDataDirectory / file, std::ios::binary);
  std::ostringstream all;
  all << stream.rdbuf();
  std::vector<std::string> records;
  std::istringstream split(all.str());
  for (std::string record; std::getline(split, record, ';');) records.push_back(record);
  // at() throws when the file has fewer records, so a short file fails the test instead of giving
  // an empty value.
  const std::string& record = records.at(n);
  // Without a "=", find gives npos, and npos + 1 wraps to 0, so the whole record is returned.
  return record.substr(record.find('=') + 1);
}

// The whole text is compared, so spacing, line order and the lack of a final newline count too.
// Iron shows L values but dashes for M, as 26 is not above 40; uranium shows all eight values.
TEST(XrayInformation, LightAndHeavyElementsAgainstTheDataFiles) {
  const std::string iron =
      "Element     : " + Value("an_data", 26) + "\nAtomic No. : 26\nAtomic W. (g/mol) : " + Value("aw_data", 26) +
      "\nKa (keV)      : " + Value("ka_data", 26) + "\nLa1 (keV)     : " + Value("la_data", 26) +
      "\nMg (keV)      :   -------\nKab (keV)     : " + Value("kab_data", 26) +
      "\nL3ab (keV)   : " + Value("lab_data", 26) + "\nM(x)ab (keV) :   -------";
  EXPECT_EQ(LookupXrayInformation(26, In(kDataDirectory)).text, iron);
  // Ties the independent reader to a known name: if Value counted records wrongly, this line would
  // show it.
  EXPECT_EQ(Value("an_data", 26), "Fe (Iron)");

  const std::string uranium =
      "Element     : " + Value("an_data", 92) + "\nAtomic No. : 92\nAtomic W. (g/mol) : " + Value("aw_data", 92) +
      "\nKa (keV)      : " + Value("ka_data", 92) + "\nLa1 (keV)     : " + Value("la_data", 92) +
      "\nMa1 (keV)   : " + Value("ma_data", 92) + "\nKab (keV)     : " + Value("kab_data", 92) +
      "\nL3ab (keV)   : " + Value("lab_data", 92) + "\nM4ab (keV)  : " + Value("mab_data", 92);
  EXPECT_EQ(LookupXrayInformation(92, In(kDataDirectory)).text, uranium);
}

TEST(XrayInformation, LabelsAndBlankValuesChangeWithZ) {
  struct Case {
    int z;
    std::vector<std::string> lines;  // that the text holds
  };
  // The rows sit at the limits where a label or value switches: 10 and 11, 19 and 20, 40 and 41,
  // 56 and 57. Z = 40 still has dashes for M, 41 has values under the same labels, and 57 changes
  // the labels to Ma1 and M4ab.
  const Case kCases[] = {
      {1, {"K (keV)        : ", "L(x) (keV)     :   -------", "Mg (keV)      :   -------", "L2ab (keV)   :   -------"}},
      {10, {"K (keV)        : ", "L(x) (keV)     :   -------", "M(x)ab (keV) :   -------"}},
      {11, {"Ka (keV)      : ", "L(x) (keV)     : " + Value("la_data", 11), "L2ab (keV)   : " + Value("lab_data", 11)}},
      {16, {"Ll (keV)       : ", "L3ab (keV)   : "}},
      {19, {"Ll (keV)       : "}},
      {20, {"La1 (keV)     : "}},
      {40, {"Mg (keV)      :   -------", "M(x)ab (keV) :   -------"}},
      {41, {"Mg (keV)      : " + Value("ma_data", 41), "M(x)ab (keV) : " + Value("mab_data", 41)}},
      {56, {"Mg (keV)      : ", "M(x)ab (keV) : "}},
      {57, {"Ma1 (keV)   : " + Value("ma_data", 57), "M4ab (keV)  : " + Value("mab_data", 57)}},
  };
  for (const Case& c : kCases) {
    const XrayInformation info = LookupXrayInformation(c.z, In(kDataDirectory));
    // Must stop the test here, since the checks below dereference the text.
    ASSERT_TRUE(info.text) << "Z = " << c.z;
    for (const std::string& line : c.lines)
      EXPECT_NE(info.text->find(line), std::string::npos) << "Z = " << c.z << ": " << line << "\n" << *info.text;
  }
}

// Gives each test its own copy of the eight data files, so that it can delete or overwrite them
// without touching the source tree.
class XrayFilesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "elemxray_XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a string that can be changed, and
    // the path is taken only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    for (const char* name : {"an_data", "aw_data", "ka_data", "la_data", "ma_data", "kab_data", "lab_data", "mab_data"})
      fs::copy_file(kDataDirectory / name, directory_ / name);
  }
  void TearDown() override { fs::remove_all(directory_); }
  fs::path directory_;
};

// The files are read in this order; the first one missing is reported.
TEST_F(XrayFilesFixture, TheFirstMissingFileStopsTheLookup) {
  const XrayFile kOrder[] = {XrayFile::kAw, XrayFile::kKab, XrayFile::kLab, XrayFile::kMab,
                             XrayFile::kKa, XrayFile::kLa,  XrayFile::kMa,  XrayFile::kAn};
  // Files are removed from the last read to the first and stay removed. After kAn and then kMa are
  // gone, kMa must be reported although kAn is missing too; going forwards, kAw would be the
  // answer every time.
  for (auto it = std::rbegin(kOrder); it != std::rend(kOrder); ++it) {
    fs::remove(directory_ / xraydata::FileName(*it));
    // Z = 1 shows no L or M value, yet their files must be there.
    const XrayInformation info = LookupXrayInformation(1, In(directory_));
    EXPECT_FALSE(info.text) << xraydata::FileName(*it);
    EXPECT_EQ(info.failed_file, *it) << xraydata::FileName(*it);
  }
}

TEST_F(XrayFilesFixture, ADamagedFileIsReportedAsTheFileItIs) {
  // The file opens but holds only record 1, so iron fails for want of a record while hydrogen
  // still gets its text.
  std::ofstream(directory_ / "ka_data", std::ios::binary | std::ios::trunc) << "KA_DATA: cut short;H=0.0;";
  EXPECT_EQ(LookupXrayInformation(26, In(directory_)).failed_file, XrayFile::kKa);
  EXPECT_TRUE(LookupXrayInformation(1, In(directory_)).text);
}

// Values at the longest the reader passes (19 characters) make a text of
// more than 200 characters: it is shown whole.
TEST_F(XrayFilesFixture, ALongTextIsKeptWhole) {
  const std::string long_value = "1234567890123456789";
  for (const char* name : {"an_data", "aw_data", "ka_data", "la_data", "ma_data", "kab_data", "lab_data", "mab_data"}) {
    std::ofstream file(directory_ / name, std::ios::binary | std::ios::trunc);
    // The header takes the place before the first ";", which makes the n-th value record n.
    file << "header;";
    for (int n = 1; n <= 92; ++n) file << "=" << long_value << ";\n";
  }
  const XrayInformation info = LookupXrayInformation(92, In(directory_));
  ASSERT_TRUE(info.text);
  // The eight values alone make 8 * 19 = 152 characters; the labels bring the text past 200.
  EXPECT_GT(info.text->size(), 200u);
  EXPECT_TRUE(info.text->ends_with("M4ab (keV)  : " + long_value));
  std::size_t count = 0;
  // One match is expected for each file. Z = 92 is used because its L and M values are shown, not
  // replaced by dashes.
  for (std::size_t at = info.text->find(long_value); at != std::string::npos; at = info.text->find(long_value, at + 1))
    ++count;
  EXPECT_EQ(count, 8u) << *info.text;
}

}  // namespace
}  // namespace xraytable
