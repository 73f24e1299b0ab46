/*
 * Feeds library texts to the parser and checks the records, their values and the byte offsets that
 * come back, then the search by name and the reading from disk. The parsing and search tests work
 * on strings in memory; the last test alone needs a scratch directory. The offsets matter as much
 * as the values, since a record's begin and end and the library's append_at mark where an edit
 * cuts the bytes.
 */
#include "shell/material_library/material_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

// Records as the library writer lays them out, between a heading and a
// closing text.
constexpr char kLibrary[] =
    "Material library *"
    "\n\n[Silicon carbide]\n AN=10;\n AW=20.04;\n TD=3.21;"
    "\n\n[Silicon]\n AN=14;\n AW=28.0855;\n TD=2.33;"
    "\n\n[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.69;"
    "\n\n*** End of library ***\n";

// The region is half open, from begin up to but not including end, so end - begin is its length.
std::string RecordBytes(const MaterialLibrary& library, const MaterialRecord& record) {
  return library.bytes.substr(record.begin, record.end - record.begin);
}

TEST(MaterialLibrary, RecordsWithTheirValuesAndRegions) {
  const MaterialLibrary library = ParseMaterialLibrary(kLibrary, kMaterialValueCount);
  ASSERT_EQ(library.records.size(), 3u);
  struct Case {
    const char* name;
    std::vector<std::string> values;
    const char* bytes;
  };
  // A region starts where the one before it ended, so the blank line ahead of a name belongs to
  // that record. The first region starts just past the '*' of the heading.
  const Case kCases[] = {
      {"Silicon carbide", {"10", "20.04", "3.21"}, "\n\n[Silicon carbide]\n AN=10;\n AW=20.04;\n TD=3.21;"},
      {"Silicon", {"14", "28.0855", "2.33"}, "\n\n[Silicon]\n AN=14;\n AW=28.0855;\n TD=2.33;"},
      {"Aluminium", {"13", "26.9815", "2.69"}, "\n\n[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.69;"},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const MaterialRecord& record = library.records[i];
    EXPECT_EQ(record.name, kCases[i].name);
    EXPECT_EQ(record.values, kCases[i].values) << kCases[i].name;
    EXPECT_EQ(RecordBytes(library, record), kCases[i].bytes) << kCases[i].name;
  }
  EXPECT_EQ(library.bytes.substr(library.append_at), "\n\n*** End of library ***\n");
}

TEST(MaterialLibrary, UnusualFiles) {
  struct Case {
    const char* what;
    const char* text;
    int value_count;
    std::vector<std::string> names;
    std::vector<std::string> first_values;
    std::size_t first_begin;
    std::size_t append_at;
  };
  // Offsets count from 0. In "*[A] AN=1;[B] AN=2; AW=3; TD=4;" the '*' is byte 0, so A begins at
  // 1, and the last ';' is byte 30, so append_at is 31. A takes 1, 2 and 3 although the last two
  // stand under B, and B is still listed, so the search for the next name resumes after A's name
  // and not after its values. In "*[A] AN=1; AW=2" the 2 has no ';' and is dropped. The ';' after
  // the unclosed "[B" still moves append_at, to 30.
  const Case kCases[] = {
      {"empty file", "", kMaterialValueCount, {}, {}, 0, 0},
      {"heading only", "Library *\n", kMaterialValueCount, {}, {}, 0, 10},
      {"gas records take two values", "G *\n[Air]\n AN=7.2;\n GD=1.286;\n end\n", kGasValueCount,
       {"Air"}, {"7.2", "1.286"}, 3, 29},
      // values are taken by position, here from the record after
      {"record short of values", "*[A] AN=1;[B] AN=2; AW=3; TD=4;", kMaterialValueCount,
       {"A", "B"}, {"1", "2", "3"}, 1, 31},
      {"file ends inside the values", "*[A] AN=1; AW=2", kMaterialValueCount, {"A"}, {"1"}, 1, 10},
      {"no delimiter before the first record", "[A] AN=1; AW=2; TD=3;", kMaterialValueCount,
       {"A"}, {"1", "2", "3"}, 0, 21},
      {"a \"[\" without \"]\" ends the list", "*[A] AN=1; AW=2; TD=3;[B AN=4;", kMaterialValueCount,
       {"A"}, {"1", "2", "3"}, 1, 30},
      {"long and empty names are kept whole", "*[Twenty-one characters] =1;=2;=3;[]", kMaterialValueCount,
       {"Twenty-one characters", ""}, {"1", "2", "3"}, 1, 34},
  };
  for (const Case& c : kCases) {
    const MaterialLibrary library = ParseMaterialLibrary(c.text, c.value_count);
    std::vector<std::string> names;
    for (const MaterialRecord& record : library.records) names.push_back(record.name);
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(library.append_at, c.append_at) << c.what;
    // Without records there is no records[0] to read; the first_values and first_begin of such
    // rows are not used.
    if (library.records.empty()) continue;
    EXPECT_EQ(library.records[0].values, c.first_values) << c.what;
    EXPECT_EQ(library.records[0].begin, c.first_begin) << c.what;
  }
}

TEST(MaterialLibrary, IncompleteRecordEndsAtTheEndOfTheFile) {
  const MaterialLibrary library = ParseMaterialLibrary("*[A] AN=1; AW=2", kMaterialValueCount);
  ASSERT_EQ(library.records.size(), 1u);
  // The text is 15 bytes long and its last ';' is byte 9, so the record ends at 15 while append_at
  // would be 10, inside the record.
  EXPECT_EQ(library.records[0].end, library.bytes.size());
}

TEST(MaterialLibrary, FindTakesTheFirstNameContainingTheText) {
  const MaterialLibrary library = ParseMaterialLibrary(kLibrary, kMaterialValueCount);
  struct Case {
    const char* text;
    const char* found;  // nullptr: none
  };
  // The search is case-sensitive and goes in file order. "Silicon" therefore finds "Silicon
  // carbide", which stands earlier, and not the record with exactly that name; the empty text is
  // contained in the first name.
  constexpr Case kCases[] = {
      {"Si", "Silicon carbide"}, {"Silicon", "Silicon carbide"}, {"carbide", "Silicon carbide"},
      {"Alu", "Aluminium"}, {"", "Silicon carbide"}, {"silicon", nullptr}, {"Gold", nullptr},
  };
  for (const Case& c : kCases) {
    const MaterialRecord* record = FindMaterial(library, c.text);
    if (c.found == nullptr) {
      EXPECT_EQ(record, nullptr) << '"' << c.text << '"';
    } else {
      ASSERT_NE(record, nullptr) << '"' << c.text << '"';
      EXPECT_EQ(record->name, c.found) << '"' << c.text << '"';
    }
  }
}

TEST(MaterialLibrary, ReadsFilesWithoutLineEndTranslation) {
  const ScratchDirectory scratch;
  const std::filesystem::path path =
      scratch.Write("data.blk", "Lib *\r\n\r\n[Gold]\r\n AN=79;\r\n AW=196.967;\r\n TD=19.3;\r\n");
  const std::optional<MaterialLibrary> library = ReadMaterialLibrary(path, kMaterialValueCount);
  ASSERT_TRUE(library.has_value());
  // Turning each "\r\n" into "\n" would lose six bytes here, and the offsets would no longer fit
  // the file on disk.
  EXPECT_EQ(library->bytes.size(), std::filesystem::file_size(path));
  ASSERT_EQ(library->records.size(), 1u);
  EXPECT_EQ(library->records[0].values, (std::vector<std::string>{"79", "196.967", "19.3"}));
  // No data.gas has been written yet, so this is the case of a missing file.
  EXPECT_FALSE(ReadMaterialLibrary(scratch.Path() / "data.gas", kGasValueCount).has_value());
  // a directory in the library's place cannot be read, and reading it throws nothing
  std::filesystem::create_directory(scratch.Path() / "data.gas");
  EXPECT_FALSE(ReadMaterialLibrary(scratch.Path() / "data.gas", kGasValueCount).has_value());
}

}  // namespace
}  // namespace mcshell
