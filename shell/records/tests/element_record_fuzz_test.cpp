// Random and truncated files: the reader must stay within its limits and
// never take a damaged record for a complete one.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "shell/records/element_record.h"

namespace mcshell {
namespace {

// Characters that matter to the reader, often enough to form records.
std::string RandomContents(std::mt19937& random, std::size_t length) {
  // The fourth character from the end of the visible text is an embedded NUL escape, so the size
  // comes from sizeof, not from a string length.
  static constexpr char kAlphabet[] = ";;==  \n\r1234567890.eE-+aZ\0\xff";
  // The array ends with the literal's own terminator, so the last index wanted is sizeof - 2, that
  // of \xff.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string contents(length, ' ');
  for (char& c : contents) c = kAlphabet[pick(random)];
  return contents;
}

TEST(ElementRecordFuzz, RandomFilesStayWithinTheWindows) {
  // The fixed seed repeats the same sequence on each run, so the trial number in a failure message
  // identifies its input.
  std::mt19937 random(20240531);
  std::uniform_int_distribution<std::size_t> length(0, 3500);
  std::uniform_int_distribution<int> record(-2, 400);
  std::uniform_int_distribution<int> window(1, 70);
  for (int trial = 0; trial < 3000; ++trial) {
    std::istringstream file(RandomContents(random, length(random)));
    const int n = record(random);
    const int w = window(random);
    const std::optional<std::string> text = ReadElementRecord(file, n, w);
    if (!text) continue;
    // A window of w leaves room for at most w - 1 characters of value.
    EXPECT_LT(text->size(), static_cast<std::size_t>(w)) << "trial " << trial;
    EXPECT_EQ(text->find(';'), std::string::npos) << "trial " << trial;
  }
}

TEST(ElementRecordFuzz, TruncatedFileYieldsOnlyCompleteRecords) {
  // The ";" that closes the heading makes E1 record 1, so record n carries the value n * 2.5.
  std::string full = "Atomic weights (g/mol);\n";
  for (int z = 1; z <= 92; ++z) full += "E" + std::to_string(z) + "=" + std::to_string(z * 2.5) + ";\n";
  for (std::size_t cut = 0; cut <= full.size(); cut += 7) {
    const std::string truncated = full.substr(0, cut);
    for (int n = 1; n <= 92; ++n) {
      std::istringstream whole(full);
      std::istringstream part(truncated);
      const std::optional<std::string> text = ReadElementRecord(part, n);
      // A cut may lose the record, but any text returned must equal the full file's. Cut 28 ends
      // in "E1=2", where returning "2" would differ from "2.500000".
      if (text) {
        EXPECT_EQ(text, ReadElementRecord(whole, n)) << "cut " << cut << ", n = " << n;
      }
    }
  }
}

}  // namespace
}  // namespace mcshell
