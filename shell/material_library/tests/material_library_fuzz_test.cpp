// Random and truncated library files: every offset stays inside the file and
// a truncated file yields only what the whole file holds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "shell/material_library/material_library.h"

namespace mcshell {
namespace {

// The parsed offsets are checked against the bytes they point into, so random input needs no
// expected result: append_at must be just past the last ';', or at the file size when there is
// none. A failed ASSERT returns from this helper alone, and the calling test goes on.
void ExpectConsistent(const MaterialLibrary& library, int value_count, const std::string& what) {
  const std::size_t size = library.bytes.size();
  if (library.bytes.find(';') == std::string::npos) {
    EXPECT_EQ(library.append_at, size) << what;
  } else {
    // Both bounds have to hold before the byte at append_at - 1 is read below.
    ASSERT_GT(library.append_at, 0u) << what;
    ASSERT_LE(library.append_at, size) << what;
    EXPECT_EQ(library.bytes[library.append_at - 1], ';') << what;
    EXPECT_EQ(library.bytes.find(';', library.append_at), std::string::npos) << what;
  }
  for (const MaterialRecord& record : library.records) {
    EXPECT_LE(record.begin, record.end) << what;
    EXPECT_LE(record.end, size) << what;
    EXPECT_LE(record.values.size(), static_cast<std::size_t>(value_count)) << what;
    EXPECT_EQ(record.name.find(']'), std::string::npos) << what;
    for (const std::string& value : record.values) EXPECT_EQ(value.find(';'), std::string::npos) << what;
    // A record with its full count of values ends just past the ';' of the last one. A shorter
    // record is left out, because it may end at the end of the file instead.
    if (record.values.size() == static_cast<std::size_t>(value_count) && value_count > 0) {
      EXPECT_EQ(library.bytes[record.end - 1], ';') << what;
    }
  }
}

TEST(MaterialLibraryFuzz, RandomFiles) {
  static constexpr char kAlphabet[] = "[[]];;==**  \n\rAZaz19.\0\xff";
  std::mt19937 random(7031996);
  // Both limits are inclusive. sizeof counts the literal's closing zero, so sizeof - 2 is the
  // index of the last real character, 0xff; the zero byte written inside the alphabet can be drawn
  // too.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<std::size_t> length(0, 600);
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text(length(random), ' ');
    for (char& c : text) c = kAlphabet[pick(random)];
    const int value_count = trial % 2 == 0 ? kMaterialValueCount : kGasValueCount;
    const MaterialLibrary library = ParseMaterialLibrary(text, value_count);
    ExpectConsistent(library, value_count, "trial " + std::to_string(trial));
    // The first 0 to 3 bytes of the file are the search text. They need not occur in a name, so a
    // null result is accepted below.
    const std::string wanted = text.substr(0, trial % 4);
    const MaterialRecord* found = FindMaterial(library, wanted);
    if (found != nullptr) {
      EXPECT_NE(found->name.find(wanted), std::string::npos) << "trial " << trial;
    }
  }
}

TEST(MaterialLibraryFuzz, TruncatedDeliveredLibraries) {
  struct Case {
    const char* file;
    int value_count;
  };
  constexpr Case kCases[] = {{"data.blk", kMaterialValueCount}, {"data.gas", kGasValueCount}};
  for (const Case& c : kCases) {
    std::ifstream file(std::string(MC_SOURCE_DIR) + "/data/" + c.file, std::ios::binary);
    const std::string full{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened reads as an empty string and would otherwise pass with nothing
    // compared.
    ASSERT_FALSE(full.empty()) << c.file;
    const MaterialLibrary whole = ParseMaterialLibrary(full, c.value_count);
    for (std::size_t cut = 0; cut <= full.size(); cut += 3) {
      const std::string what = std::string(c.file) + " cut at " + std::to_string(cut);
      const MaterialLibrary part = ParseMaterialLibrary(full.substr(0, cut), c.value_count);
      ExpectConsistent(part, c.value_count, what);
      // Guards the indexing of whole.records by the same i in the loop.
      ASSERT_LE(part.records.size(), whole.records.size()) << what;
      for (std::size_t i = 0; i < part.records.size(); ++i) {
        const MaterialRecord& have = part.records[i];
        const MaterialRecord& want = whole.records[i];
        EXPECT_EQ(have.name, want.name) << what;
        // The end is not compared: a record that the cut runs through ends earlier than in the
        // whole file.
        EXPECT_EQ(have.begin, want.begin) << what;
        ASSERT_LE(have.values.size(), want.values.size()) << what;
        for (std::size_t v = 0; v < have.values.size(); ++v) {
          EXPECT_EQ(have.values[v], want.values[v]) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace mcshell
