/*
 * Pins down how numbered records are found in ";"-separated text and when their values count as
 * usable numbers. The first tests pass strings through in-memory streams to ReadElementRecord and
 * check counting, window limits and repeated reads on one stream. The fixture tests write the
 * contents to a scratch file and check the status, value and text that ReadElementValue reports.
 * Each table row is independent of the rows before it.
 */
#include "shell/records/element_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

// A new stream for each call keeps the position and end-of-file state of one case from reaching
// the next.
std::optional<std::string> Read(const std::string& contents, int n, int window) {
  std::istringstream file(contents);
  return ReadElementRecord(file, n, window);
}

// Record n starts after the n-th ";" and its value lies between the next "=" and the ";" that
// follows. In ";E1=11.1;E2=22.2;E3=33.3;" the third ";" leads to "E3=33.3;", so n = 3 gives
// "33.3". The leading ";" closes an empty heading.
TEST(ElementRecord, FindsRecordsByCountingSemicolons) {
  struct Case {
    const char* contents;
    int n;
    int window;
    const char* expected;  // nullptr: no complete record
  };
  constexpr Case kCases[] = {
      {";E1=11.1;E2=22.2;E3=33.3;", 1, 20, "11.1"},
      {";E1=11.1;E2=22.2;E3=33.3;", 3, 20, "33.3"},
      {";E1=11.1;\nE2=22.2;\nE3=33.3;\n", 2, 20, "22.2"},
      // a heading ending with ";" comes before record 1
      {"Atomic weights;\nH=1.00794;\nHe=4.0026;", 1, 20, "1.00794"},
      // the value text is kept as written, blanks included
      {";Xx = 12.5 ;", 1, 20, " 12.5 "},
      // after the last record there is no "=" to find
      {";E1=11.1;E2=22.2;", 3, 20, nullptr},
      {";E1=11.1;", 5, 20, nullptr},
      // a file that ends inside the record
      {";E1=11.1", 1, 20, nullptr},
      {";E1", 1, 20, nullptr},
      {"", 1, 20, nullptr},
      // there is no record 0 or below
      {";E1=11.1;", 0, 20, nullptr},
      {";E1=11.1;", -1, 20, nullptr},
      // the "=" search resumes after the characters of a failed ";" search
      {";=aaaaaaaaaaaaaaaaaaaa=5;", 1, 20, "5"},
  };
  for (const Case& c : kCases) {
    const std::optional<std::string> text = Read(c.contents, c.n, c.window);
    if (c.expected == nullptr) {
      // The streamed operands are evaluated only when the expectation fails, so *text is read only
      // when it holds a value.
      EXPECT_FALSE(text.has_value()) << '"' << c.contents << "\" n = " << c.n << " gave " << *text;
    } else {
      // Comparing two optionals reports a missing record as a mismatch instead of dereferencing an
      // empty one.
      EXPECT_EQ(text, std::optional<std::string>(c.expected)) << '"' << c.contents << "\" n = " << c.n;
    }
  }
}

// A window of W accepts at most W - 1 characters before the terminator, so 20 takes 19 characters
// and refuses 20. The first ";" must also lie within the first 3000 characters: 2999 fillers put
// it at the limit, 3000 put it one past.
TEST(ElementRecord, SearchWindowsAndScanLimit) {
  struct Case {
    const char* what;
    std::string contents;
    int window;
    bool found;
  };
  const std::string label19(19, 'L');
  const std::string value19(19, '7');
  const std::string value59(59, 'N');
  // These contents are assembled at run time, so the rows own their strings and the table is
  // const, not constexpr.
  const Case kCases[] = {
      {"19-character label", ";" + label19 + "=1;", 20, true},
      {"20-character label", ";" + label19 + "L=1;", 20, false},
      {"19-character value", ";X=" + value19 + ";", 20, true},
      {"20-character value", ";X=" + value19 + "7;", 20, false},
      {"59-character value, W = 60", ";Z=" + value59 + ";", 60, true},
      {"60-character value, W = 60", ";Z=" + value59 + "N;", 60, false},
      {"first ';' is character 3000", std::string(2999, 'h') + ";X=1;", 20, true},
      {"first ';' is character 3001", std::string(3000, 'h') + ";X=1;", 20, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Read(c.contents, 1, c.window).has_value(), c.found) << c.what;
  }
}

// Reading record 1 after record 2 on the same stream works only if the search starts again from
// the beginning. The failed search for record 3 runs into the end of the stream, and the last read
// checks that this does not spoil later ones.
TEST(ElementRecord, RewindsBeforeEveryRead) {
  std::istringstream file(";A=1;B=2;");
  EXPECT_EQ(ReadElementRecord(file, 2), "2");
  EXPECT_EQ(ReadElementRecord(file, 1), "1");
  EXPECT_FALSE(ReadElementRecord(file, 3));
  EXPECT_EQ(ReadElementRecord(file, 2), "2");
}

// GoogleTest builds a new fixture object for each test, so each test gets its own directory, and
// its files go when scratch_ is destroyed.
class ElementValueFile : public testing::Test {
 protected:
  // Each call replaces the same file, so a case must be read before the next one is written.
  std::filesystem::path Write(const std::string& contents) { return scratch_.Write("aw_data", contents); }

  ScratchDirectory scratch_;
};

// A complete record can still fail: nine characters of value are accepted, while the ten of
// "1234567890" give kValueTooLong. A missing closing ";" gives kNoRecord even though the digits
// are all there. On failure the value is 0 and the text is empty.
TEST_F(ElementValueFile, StatusTellsWhetherTheValueIsANumber) {
  struct Case {
    const char* contents;
    int n;
    LookupStatus status;
    double value;
    const char* text;
  };
  constexpr Case kCases[] = {
      {"AW;\nH=1.00794;\nHe=4.0026;", 2, LookupStatus::kFound, 4.0026, "4.0026"},
      {";Xx = 12.5 ;", 1, LookupStatus::kFound, 12.5, " 12.5 "},
      // atof semantics: the conversion stops at the first character that
      // cannot continue a number
      {";Al=26.98g;", 1, LookupStatus::kFound, 26.98, "26.98g"},
      {";Al=123456789;", 1, LookupStatus::kFound, 123456789, "123456789"},
      {";Al=1234567890;", 1, LookupStatus::kValueTooLong, 0, ""},
      {";Al=26.98", 1, LookupStatus::kNoRecord, 0, ""},
      {";Al=26.98;", 2, LookupStatus::kNoRecord, 0, ""},
  };
  for (const Case& c : kCases) {
    // The energy range takes all the numbers found here, up to 123456789, so no row fails because
    // of its range.
    const ElementValue v = ReadElementValue(Write(c.contents), c.n, kEnergyRange);
    EXPECT_EQ(v.status, c.status) << '"' << c.contents << "\" n = " << c.n;
    EXPECT_DOUBLE_EQ(v.value, c.value) << '"' << c.contents << "\" n = " << c.n;
    EXPECT_EQ(v.text, c.text) << '"' << c.contents << "\" n = " << c.n;
  }
}

// A number its quantity cannot take is no more usable than a damaged record:
// zero, negative, overflowing ("1e999" reads as infinity) or not a number at
// all ("nan" reads as 0).
TEST_F(ElementValueFile, ValuesOutsideTheirQuantitysRangeAreUnusable) {
  struct Case {
    const char* value;
    const char* quantity;
    ValueRange range;
    bool usable;
  };
  // The weight limits 1 and 260 are themselves usable, while 0.99 and 260.01 are not. Zero
  // separates the other two quantities: a density of 0 is refused and an energy of 0 is accepted.
  // As "nan" reads as 0, it appears only under weight and density, whose ranges exclude 0.
  constexpr Case kCases[] = {
      {"55.847", "weight", kAtomicWeightRange, true},
      {"1", "weight", kAtomicWeightRange, true},
      {"260", "weight", kAtomicWeightRange, true},
      {"0", "weight", kAtomicWeightRange, false},
      {"0.99", "weight", kAtomicWeightRange, false},
      {"260.01", "weight", kAtomicWeightRange, false},
      {"1e999", "weight", kAtomicWeightRange, false},
      {"nan", "weight", kAtomicWeightRange, false},
      {"7.87", "density", kDensityRange, true},
      {"8.4e-05", "density", kDensityRange, true},
      {"0", "density", kDensityRange, false},
      {"-7.87", "density", kDensityRange, false},
      {"23", "density", kDensityRange, false},
      {"1e999", "density", kDensityRange, false},
      {"nan", "density", kDensityRange, false},
      {"0", "energy", kEnergyRange, true},
      {"7.112", "energy", kEnergyRange, true},
      {"-0.1", "energy", kEnergyRange, false},
      {"1e999", "energy", kEnergyRange, false},
      {"-1e999", "energy", kEnergyRange, false},
  };
  for (const Case& c : kCases) {
    // The value becomes record 1 of a one-record file, as in ";Fe=7.87;". All values stay under
    // ten characters, so a refusal comes from the range and not from the length.
    const ElementValue v = ReadElementValue(Write(std::string(";Fe=") + c.value + ";"), 1, c.range);
    EXPECT_EQ(v.status, c.usable ? LookupStatus::kFound : LookupStatus::kValueUnusable)
        << c.quantity << " " << c.value;
    // A refused number must not leave its text behind either.
    EXPECT_EQ(v.text.empty(), !c.usable) << c.quantity << " " << c.value;
  }
}

// The directory exists but nothing has been written into it, so only the file itself is missing.
TEST_F(ElementValueFile, MissingFile) {
  const ElementValue v = ReadElementValue(scratch_.Path() / "aro_data", 13, kDensityRange);
  EXPECT_EQ(v.status, LookupStatus::kFileMissing);
  EXPECT_EQ(v.value, 0);
}

}  // namespace
}  // namespace mcshell
