#include "shell/material_library/material_library_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

constexpr char kHeading[] = "Material library *";
constexpr char kSiliconCarbide[] = "\n\n[Silicon carbide]\n AN=10;\n AW=20.04;\n TD=3.21;";
constexpr char kAluminium[] = "\n\n[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.69;";
constexpr char kSilicon[] = "\n\n[Silicon]\n AN=14;\n AW=28.0855;\n TD=2.33;";
constexpr char kClosing[] = "\n\n*** End of library ***\n";

std::string Library() { return std::string(kHeading) + kSiliconCarbide + kAluminium + kSilicon + kClosing; }

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MaterialLibraryWriter, RecordLayout) {
  EXPECT_EQ(LibraryRecordText("Aluminium", {" AN", " AW", " TD"}, {"13", "26.9815", "2.7"}),
            "[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.7;");
  EXPECT_EQ(LibraryRecordText("Argon", {" AN", " GD"}, {"18", "1.784"}), "[Argon]\n AN=18;\n GD=1.784;");
}

TEST(MaterialLibraryWriter, NamesThatWouldSplitARecordAreRefused) {
  const struct {
    const char* name;
    bool allowed;
  } kCases[] = {{"Silicon carbide", true}, {"", true},         {"Al [pure]", false},
                {"Al]", false},            {"Al;Cu", false},    {"Al-4%Cu (2024)", true}};
  for (const auto& c : kCases) EXPECT_EQ(LibraryNameAllowed(c.name), c.allowed) << c.name;
}

// Modify keeps the record's place, Add goes after the last record before the
// closing text, Delete takes the bytes from the end of the preceding record;
// every other byte is copied unchanged.
TEST(MaterialLibraryWriter, ModifyAddDeleteCopyTheRestByteForByte) {
  const MaterialLibrary library = ParseMaterialLibrary(Library(), kMaterialValueCount);
  const MaterialRecord& aluminium = *FindMaterial(library, "Aluminium");
  const std::string modified = "[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.7;";
  const std::string added = "[Copper]\n AN=29;\n AW=63.546;\n TD=8.96;";
  const struct {
    const char* what;
    std::size_t begin, end;
    std::optional<std::string> record;
    std::string expected;
  } kCases[] = {
      {"modify", aluminium.begin, aluminium.end, modified,
       std::string(kHeading) + kSiliconCarbide + "\n\n" + modified + kSilicon + kClosing},
      {"add", library.append_at, library.append_at, added,
       std::string(kHeading) + kSiliconCarbide + kAluminium + kSilicon + "\n\n" + added + kClosing},
      {"delete", aluminium.begin, aluminium.end, std::nullopt,
       std::string(kHeading) + kSiliconCarbide + kSilicon + kClosing},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(RewrittenLibraryBytes(library, c.begin, c.end, c.record), c.expected) << c.what;
}

TEST(MaterialLibraryWriter, ReplacesTheLibraryThroughTheTemporaryFile) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Library());
  ASSERT_TRUE(ReplaceLibraryFile(path, "new contents"));
  EXPECT_EQ(ReadAll(path), "new contents");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / kLibraryTemporaryName));
}

// A temporary file that cannot be written, or a rename that fails, leaves
// the library as it was and no temporary file behind.
TEST(MaterialLibraryWriter, AFailedWriteLeavesTheLibraryAsItWas) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Library());
  std::filesystem::create_directory(dir.Path() / kLibraryTemporaryName);
  EXPECT_FALSE(ReplaceLibraryFile(path, "new contents"));
  EXPECT_EQ(ReadAll(path), Library());

  std::filesystem::remove(dir.Path() / kLibraryTemporaryName);
  const std::filesystem::path occupied = dir.Path() / "occupied";
  std::filesystem::create_directories(occupied / "inside");
  EXPECT_FALSE(ReplaceLibraryFile(occupied, "new contents"));
  EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / kLibraryTemporaryName));
}

}  // namespace
}  // namespace mcshell
