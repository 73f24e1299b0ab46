// The nine data files delivered in data/: every record readable by the
// suite's readers within their limits, the atomic weights of the calculators'
// table, and energies that behave as lines and edges must.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "calculators/core/element_table.h"
#include "depthdist/xraydata/xray_files.h"
#include "depthdist/xraydata/xray_lookups.h"
#include "shell/records/element_record.h"

namespace xraydata {
namespace {

using calculators::ElementTable;
using calculators::kElementCount;
using mcshell::LookupStatus;

const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";

double Value(XrayFile file, int z) {
  const mcshell::ElementValue value = mcshell::ReadElementValue(kDataDir / FileName(file), z, ValueRangeOf(file));
  EXPECT_EQ(value.status, LookupStatus::kFound) << FileName(file) << " Z = " << z;
  return value.value;
}

TEST(DeliveredFiles, EveryRecordWithinTheReadersLimits) {
  constexpr XrayFile kNumeric[] = {XrayFile::kAw, XrayFile::kAro, XrayFile::kKa,  XrayFile::kLa,
                                   XrayFile::kMa, XrayFile::kKab, XrayFile::kLab, XrayFile::kMab};
  for (XrayFile file : kNumeric) {
    for (int z = 1; z <= kElementCount; ++z) Value(file, z);
    // the file ends after record 92
    EXPECT_EQ(mcshell::ReadElementValue(kDataDir / FileName(file), kElementCount + 1, ValueRangeOf(file)).status,
              LookupStatus::kNoRecord)
        << FileName(file);
  }
}

TEST(DeliveredFiles, LabelsAsBothProgramsReadThem) {
  std::ifstream file(kDataDir / "an_data", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  for (int z = 1; z <= kElementCount; ++z) {
    // ELEMXRAY reads with the 20-character window, DEPTHMC with 60
    const std::optional<std::string> narrow = mcshell::ReadElementRecord(file, z, 20);
    const std::optional<std::string> wide = mcshell::ReadElementRecord(file, z, kNameSearchWindow);
    ASSERT_TRUE(narrow.has_value()) << "Z = " << z;
    EXPECT_EQ(narrow, wide) << "Z = " << z;
    EXPECT_LE(narrow->size(), kSpecimenNameCapacity) << "Z = " << z;
    EXPECT_EQ(narrow->rfind(std::string(ElementTable[z - 1].symbol) + " (", 0), 0u) << *narrow;
  }
  EXPECT_EQ(LookupSpecimenName(kDataDir, 14).specimen.name, "Si (Silicon)");
}

TEST(DeliveredFiles, AtomicWeightsAreTheElementTable) {
  for (const calculators::ElementRow& row : ElementTable) {
    EXPECT_EQ(Value(XrayFile::kAw, row.z), row.atomic_weight) << row.symbol;
  }
  EXPECT_EQ(Value(XrayFile::kAw, 13), 26.9815);
}

TEST(DeliveredFiles, DensitiesWithinTheDialogsRange) {
  for (int z = 1; z <= kElementCount; ++z) {
    const double rho = Value(XrayFile::kAro, z);
    EXPECT_TRUE(rho > 0 && rho < 23) << "Z = " << z << ": " << rho;
  }
}

// Where xraylib has no value in a range the programs use, the record holds 0.
// These are all such gaps; any other 0 is a wrong line or edge choice.
TEST(DeliveredFiles, LinesLieBelowTheirEdgesAndRiseWithZ) {
  struct Series {
    XrayFile line;
    XrayFile edge;
    int first_z;  // the range in which the programs use the values
    std::set<int> rising_from;  // Z where a new line or edge starts
    std::set<int> no_line;      // Z without a line value in xraylib
  };
  const Series kSeries[] = {
      {XrayFile::kKa, XrayFile::kKab, 1, {1}, {1, 2, 3, 4}},
      {XrayFile::kLa, XrayFile::kLab, 11, {11, 16, 20}, {20}},
      {XrayFile::kMa, XrayFile::kMab, 41, {41, 57}, {57, 63}},
  };
  for (const Series& s : kSeries) {
    double previous_line = 0, previous_edge = 0;
    for (int z = 1; z <= kElementCount; ++z) {
      const double line = Value(s.line, z);
      const double edge = Value(s.edge, z);
      SCOPED_TRACE(testing::Message() << FileName(s.line) << ", " << FileName(s.edge) << ", Z = " << z);
      if (z < s.first_z) {
        EXPECT_EQ(line, 0);
        EXPECT_EQ(edge, 0);
        continue;
      }
      if (s.rising_from.contains(z)) previous_line = previous_edge = 0;
      EXPECT_GT(edge, previous_edge);
      previous_edge = edge;
      if (s.no_line.contains(z)) {
        EXPECT_EQ(line, 0);
        continue;
      }
      EXPECT_GT(line, previous_line);
      EXPECT_LT(line, edge);
      previous_line = line;
    }
  }
}

}  // namespace
}  // namespace xraydata
