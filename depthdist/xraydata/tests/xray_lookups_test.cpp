/*
 * Exercises the specimen and energy lookups on small files written to a scratch directory, where
 * each value tells which file and record it came from. Tests then remove or overwrite single files
 * and check which file is blamed, with which status, and what the caller gets instead: silicon for
 * a specimen, no data for energies. The last test feeds random contents to both lookups.
 */
#include "depthdist/xraydata/xray_lookups.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shell/records/tests/scratch_directory.h"

namespace xraydata {
namespace {

using mcshell::LookupStatus;

// A header and records for elements 1 to 14, the value of each given by `value`.
template <typename Value>
std::string ElementFile(Value value) {
  // The header takes the first line, so element z stands on line z + 1. With doubled weights,
  // element 3 becomes "E3=6;".
  std::string text = "header;\n";
  for (int z = 1; z <= 14; ++z) text += "E" + std::to_string(z) + "=" + value(z) + ";\n";
  return text;
}

// Energies in the fixture's files: each file's base plus the atomic number.
struct EnergyFile {
  const char* name;
  int base;
};
// The bases lie far enough apart that a value names its source: 4002 can only be record 2 of
// ka_data, so a swapped file or field shows up at once.
constexpr EnergyFile kEnergyFiles[] = {{"kab_data", 1000}, {"lab_data", 2000}, {"mab_data", 3000},
                                       {"ka_data", 4000},  {"la_data", 5000},  {"ma_data", 6000}};

class XrayLookups : public testing::Test {
 protected:
  void SetUp() override { WriteAllFiles(); }

  // Also called inside the loops of later tests, where it undoes what the case before removed or
  // overwrote.
  void WriteAllFiles() {
    WriteLabels([](int z) { return "Element " + std::to_string(z); });
    scratch_.Write("aw_data", ElementFile([](int z) { return std::to_string(2 * z); }));
    // The digits of z follow the point, so element 3 has density 1.3 and element 14 has 1.14, all
    // inside the accepted range.
    scratch_.Write("aro_data", ElementFile([](int z) { return "1." + std::to_string(z); }));
    for (const EnergyFile& file : kEnergyFiles) {
      scratch_.Write(file.name, ElementFile([&file](int z) { return std::to_string(file.base + z); }));
    }
  }
  // Separate from the other files, so that a test can replace the labels and leave weights and
  // densities as they are.
  template <typename Label>
  void WriteLabels(Label label) {
    scratch_.Write("an_data", ElementFile(label));
  }
  void Remove(const char* name) { std::filesystem::remove(scratch_.Path() / name); }

  mcshell::ScratchDirectory scratch_;
};

// These values cannot come from the fixture, whose element 14 is "Element 14" with weight 28 and
// density 1.14. A match therefore proves that the built-in fallback was returned.
void ExpectSilicon(const SpecimenLookup& lookup) {
  EXPECT_EQ(lookup.specimen.name, "Si (Silicon)");
  EXPECT_EQ(lookup.specimen.z, 14);
  EXPECT_EQ(lookup.specimen.atomic_weight, 28.0855);
  EXPECT_EQ(lookup.specimen.density, 2.34);
  EXPECT_EQ(lookup.specimen.density_text, "2.34");
}

TEST_F(XrayLookups, SpecimenFromTheThreeFiles) {
  // The record number is the whole part, 3, hence the weight 2*3 = 6, while the specimen keeps the
  // 3.7 it was asked for.
  const SpecimenLookup lookup = LookupSpecimenName(scratch_.Path(), 3.7);
  EXPECT_FALSE(lookup.failure.has_value());
  EXPECT_EQ(lookup.specimen.name, "Element 3");
  EXPECT_EQ(lookup.specimen.z, 3.7);
  EXPECT_EQ(lookup.specimen.atomic_weight, 6);
  EXPECT_DOUBLE_EQ(lookup.specimen.density, 1.3);
  EXPECT_EQ(lookup.specimen.density_text, "1.3");
}

TEST_F(XrayLookups, SpecimenNameFromALongLabel) {
  // A label of 59 characters is still found and then cut to the 19 a specimen name holds. One more
  // character and the record counts as not found, so the lookup falls back to silicon instead of
  // cutting the name.
  WriteLabels([](int) { return std::string(59, 'N'); });
  const SpecimenLookup found = LookupSpecimenName(scratch_.Path(), 5);
  EXPECT_FALSE(found.failure.has_value());
  EXPECT_EQ(found.specimen.name, std::string(19, 'N'));

  WriteLabels([](int) { return std::string(60, 'N'); });
  const SpecimenLookup not_found = LookupSpecimenName(scratch_.Path(), 5);
  ExpectSilicon(not_found);
  // ASSERT rather than EXPECT, because the next lines dereference the optional.
  ASSERT_TRUE(not_found.failure.has_value());
  EXPECT_EQ(not_found.failure->file, XrayFile::kAn);
  EXPECT_EQ(not_found.failure->status, LookupStatus::kNoRecord);
}

TEST_F(XrayLookups, SpecimenFallsBackToSiliconWhicheverFileFails) {
  struct Case {
    const char* missing;
    XrayFile file;
    double z;
    LookupStatus status;
  };
  // The last two rows keep all files and miss the records instead: 15 is one past the last record,
  // and 0.5 has the whole part 0. AN_DATA is blamed for both because it is read first.
  constexpr Case kCases[] = {
      {"an_data", XrayFile::kAn, 5, LookupStatus::kFileMissing},
      {"aw_data", XrayFile::kAw, 5, LookupStatus::kFileMissing},
      // AN_DATA was read, and still the specimen is silicon
      {"aro_data", XrayFile::kAro, 5, LookupStatus::kFileMissing},
      {nullptr, XrayFile::kAn, 15, LookupStatus::kNoRecord},
      {nullptr, XrayFile::kAn, 0.5, LookupStatus::kNoRecord},
  };
  for (const Case& c : kCases) {
    WriteAllFiles();
    if (c.missing != nullptr) Remove(c.missing);
    const SpecimenLookup lookup = LookupSpecimenName(scratch_.Path(), c.z);
    SCOPED_TRACE(testing::Message() << "missing " << (c.missing ? c.missing : "none") << ", Z = " << c.z);
    ExpectSilicon(lookup);
    ASSERT_TRUE(lookup.failure.has_value());
    EXPECT_EQ(lookup.failure->file, c.file);
    EXPECT_EQ(lookup.failure->status, c.status);
  }
}

TEST_F(XrayLookups, TooLongNumberIsNoNumber) {
  // As a number this is the valid 28.0855; its ten characters alone make it fail, with a status of
  // its own.
  scratch_.Write("aw_data", ElementFile([](int) { return std::string("28.0855000"); }));
  const SpecimenLookup lookup = LookupSpecimenName(scratch_.Path(), 14);
  ExpectSilicon(lookup);
  ASSERT_TRUE(lookup.failure.has_value());
  EXPECT_EQ(lookup.failure->file, XrayFile::kAw);
  EXPECT_EQ(lookup.failure->status, LookupStatus::kValueTooLong);
}

// A value its quantity cannot take is refused as a damaged record is: the
// specimen is silicon, the run gets no energies, and the failure names the
// file, whose message the windows and mcsim then show.
TEST_F(XrayLookups, ValuesTheirQuantityCannotTakeAreUnusable) {
  struct Case {
    const char* file;
    XrayFile which;
    const char* value;
  };
  // Each row breaks its quantity's range in one way: zero, negative, too large for a double, not a
  // number, or beyond the upper limit. 23 shows that the density limit itself is excluded.
  constexpr Case kCases[] = {
      {"aro_data", XrayFile::kAro, "0"},       {"aro_data", XrayFile::kAro, "1e999"},
      {"aro_data", XrayFile::kAro, "nan"},     {"aro_data", XrayFile::kAro, "-7.87"},
      {"aro_data", XrayFile::kAro, "23"},      {"aw_data", XrayFile::kAw, "0"},
      {"aw_data", XrayFile::kAw, "1e999"},     {"aw_data", XrayFile::kAw, "261"},
      {"kab_data", XrayFile::kKab, "-7.112"},  {"lab_data", XrayFile::kLab, "1e999"},
      {"ka_data", XrayFile::kKa, "-6.4"},      {"ma_data", XrayFile::kMa, "1e400"},
  };
  constexpr int kElement = 5;
  for (const Case& c : kCases) {
    WriteAllFiles();
    // Only the record that is looked up gets the bad value; the others hold 1.5.
    scratch_.Write(c.file, ElementFile([&c](int z) { return z == kElement ? c.value : std::string("1.5"); }));
    SCOPED_TRACE(testing::Message() << c.file << " value " << c.value);
    // Weight and density are read by the specimen lookup, the edge and line files by the energy
    // lookup, so the failure is taken from the lookup that reads the damaged file.
    const bool specimen_file = c.which == XrayFile::kAw || c.which == XrayFile::kAro;
    const SpecimenLookup specimen = LookupSpecimenName(scratch_.Path(), kElement);
    const EdgeAndLineLookup energies = ReadEdgeAndLineData(scratch_.Path(), kElement);
    const std::optional<FileFailure>& failure = specimen_file ? specimen.failure : energies.failure;
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, c.which);
    EXPECT_EQ(failure->status, LookupStatus::kValueUnusable);
    if (specimen_file) {
      ExpectSilicon(specimen);
    } else {
      EXPECT_FALSE(energies.data.has_value());
    }
  }
}

// Zero is what the delivered files hold for a line or edge an element lacks.
TEST_F(XrayLookups, ZeroEnergiesAreUsable) {
  for (const EnergyFile& file : kEnergyFiles) scratch_.Write(file.name, ElementFile([](int) { return "0"; }));
  const EdgeAndLineLookup lookup = ReadEdgeAndLineData(scratch_.Path(), 5);
  EXPECT_TRUE(lookup.data.has_value());
}

TEST_F(XrayLookups, EdgeAndLineEnergiesInTheirOrder) {
  const EdgeAndLineLookup lookup = ReadEdgeAndLineData(scratch_.Path(), 2);
  ASSERT_TRUE(lookup.data.has_value());
  EXPECT_FALSE(lookup.failure.has_value());
  // Element 2 adds 2 to each file's base, so each field must have been filled from its own file.
  EXPECT_EQ(lookup.data->k_edge, 1002);
  EXPECT_EQ(lookup.data->l_edge, 2002);
  EXPECT_EQ(lookup.data->m_edge, 3002);
  EXPECT_EQ(lookup.data->k_line, 4002);
  EXPECT_EQ(lookup.data->l_line, 5002);
  EXPECT_EQ(lookup.data->m_line, 6002);
}

TEST_F(XrayLookups, FirstFailingFileEndsTheEdgeAndLineLookup) {
  struct Case {
    std::vector<const char*> missing;
    int n;
    XrayFile file;
    LookupStatus status;
  };
  // The files are read in the order KAB, LAB, MAB, KA, LA, MA. With MA_DATA and KAB_DATA both
  // missing, KAB_DATA is reported, and MAB_DATA comes before KA_DATA, whatever the order in the
  // row.
  const Case kCases[] = {
      // even an element that uses no L line needs LA_DATA
      {{"la_data"}, 5, XrayFile::kLa, LookupStatus::kFileMissing},
      {{"ma_data", "kab_data"}, 5, XrayFile::kKab, LookupStatus::kFileMissing},
      {{"ka_data", "mab_data"}, 5, XrayFile::kMab, LookupStatus::kFileMissing},
      {{}, 15, XrayFile::kKab, LookupStatus::kNoRecord},
  };
  for (const Case& c : kCases) {
    WriteAllFiles();
    for (const char* name : c.missing) Remove(name);
    const EdgeAndLineLookup lookup = ReadEdgeAndLineData(scratch_.Path(), c.n);
    SCOPED_TRACE(testing::Message() << "n = " << c.n << ", first missing "
                                    << (c.missing.empty() ? "none" : c.missing[0]));
    EXPECT_FALSE(lookup.data.has_value());
    ASSERT_TRUE(lookup.failure.has_value());
    EXPECT_EQ(lookup.failure->file, c.file);
    EXPECT_EQ(lookup.failure->status, c.status);
  }
}

// Random contents in every file: the lookups report a failure or give values
// that fit their buffers.
TEST_F(XrayLookups, RandomFiles) {
  static constexpr char kAlphabet[] = ";;==  \n1234567890.eaZ\0";
  // Semicolon, equals sign and space stand twice to be drawn more often, which makes text
  // resembling records likelier. The fixed seed below repeats the same files on each run with a
  // given standard library.
  std::mt19937 random(1996);
  // sizeof counts the terminator the compiler adds, so the last index is sizeof - 2, which is the
  // written \0: null bytes do get into the files.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<std::size_t> length(0, 400);
  std::uniform_int_distribution<int> element(1, 30);
  for (int trial = 0; trial < 200; ++trial) {
    for (const char* name : {"an_data", "aw_data", "aro_data", "kab_data", "lab_data", "mab_data", "ka_data",
                             "la_data", "ma_data"}) {
      std::string text(length(random), ' ');
      for (char& c : text) c = kAlphabet[pick(random)];
      scratch_.Write(name, text);
    }
    const int n = element(random);
    const SpecimenLookup specimen = LookupSpecimenName(scratch_.Path(), n);
    EXPECT_LE(specimen.specimen.name.size(), kSpecimenNameCapacity) << "trial " << trial;
    EXPECT_LE(specimen.specimen.density_text.size(), mcshell::kNumberTextCapacity) << "trial " << trial;
    // A failure must bring the complete silicon specimen, never a mix with values already read.
    if (specimen.failure) ExpectSilicon(specimen);
    const EdgeAndLineLookup energies = ReadEdgeAndLineData(scratch_.Path(), n);
    // Exactly one of the two is set: energies or a failure.
    EXPECT_NE(energies.data.has_value(), energies.failure.has_value()) << "trial " << trial;
  }
}

}  // namespace
}  // namespace xraydata
