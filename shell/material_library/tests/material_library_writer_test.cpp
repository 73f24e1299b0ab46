/*
 * Checks the library writer from the inside out: first the text of one record and the names it
 * accepts, then the splicing of a record into bytes in memory, then the rewriting of a file on
 * disk. RewriteLibraryFile hands the parsed library to an edit callback and puts the bytes it
 * returns in the library's place by way of a temporary file in the same directory. The file tests
 * look at the directory afterwards as well as at the result, because a failed rewrite must leave
 * the old library and no temporary file.
 */
#include "shell/material_library/material_library_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

// The heading ends in '*', so the first record's region starts right after it. Each record text
// carries its own leading "\n\n", which lets the tests build an expected file by leaving out or
// swapping whole pieces.
constexpr char kHeading[] = "Material library *";
constexpr char kSiliconCarbide[] = "\n\n[Silicon carbide]\n AN=10;\n AW=20.04;\n TD=3.21;";
constexpr char kAluminium[] = "\n\n[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.69;";
constexpr char kSilicon[] = "\n\n[Silicon]\n AN=14;\n AW=28.0855;\n TD=2.33;";
constexpr char kClosing[] = "\n\n*** End of library ***\n";

std::string Library() { return std::string(kHeading) + kSiliconCarbide + kAluminium + kSilicon + kClosing; }

// A missing file reads as an empty string, so comparing with non-empty text also shows that the
// file exists.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MaterialLibraryWriter, RecordLayout) {
  // The keys bring their own leading space, and the record text has no blank line in front;
  // RewrittenLibraryBytes adds that when it splices the record in.
  EXPECT_EQ(LibraryRecordText("Aluminium", {" AN", " AW", " TD"}, {"13", "26.9815", "2.7"}),
            "[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.7;");
  EXPECT_EQ(LibraryRecordText("Argon", {" AN", " GD"}, {"18", "1.784"}), "[Argon]\n AN=18;\n GD=1.784;");
}

TEST(MaterialLibraryWriter, NamesThatWouldSplitARecordAreRefused) {
  const struct {
    // A ']' would close the name early: "[Al]]" reads back as "Al". A ';' is the byte that ends a
    // value. An empty name is allowed, and the parser accepts "[]" too.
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
  // The search takes the first name containing the text, and only one name here contains this one.
  // "Silicon" would have found Silicon carbide.
  const MaterialRecord& aluminium = *FindMaterial(library, "Aluminium");
  const std::string modified = "[Aluminium]\n AN=13;\n AW=26.9815;\n TD=2.7;";
  const std::string added = "[Copper]\n AN=29;\n AW=63.546;\n TD=8.96;";
  // The bytes from begin to end are replaced by a blank line and the record, or by nothing when
  // there is no record. The heading takes 18 bytes and Silicon carbide 48, so Aluminium spans 66
  // to 110; Silicon adds 42, which puts append_at at 152. Add passes 152 twice, an empty range,
  // and so removes nothing.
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

// An edit that ignores the library it is given. The lambda owns the bytes and returns a copy, so
// it can be called more than once.
LibraryEdit Replace(std::string bytes) {
  return [bytes = std::move(bytes)](const MaterialLibrary&) { return bytes; };
}

TEST(MaterialLibraryWriter, RewritesTheLibraryAsItIsThroughTheTemporaryFile) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Library());
  // The library is replaced by a newly created file, so the old mode has to be carried over to it.
  // 0640 shows a lost mode wherever the umask would give another one.
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  std::string seen;
  const auto edit = [&seen](const MaterialLibrary& library) -> std::optional<std::string> {
    seen = library.bytes;
    return "new contents";
  };
  ASSERT_EQ(RewriteLibraryFile(path, kMaterialValueCount, edit), RewriteResult::kRewritten);
  EXPECT_EQ(seen, Library());
  EXPECT_EQ(ReadAll(path), "new contents");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / kLibraryTemporaryName));

  const auto nothing = [](const MaterialLibrary&) -> std::optional<std::string> { return std::nullopt; };
  // An edit that returns nothing is reported as kUnchanged, which callers can tell apart from a
  // failure.
  EXPECT_EQ(RewriteLibraryFile(path, kMaterialValueCount, nothing), RewriteResult::kUnchanged);
  EXPECT_EQ(ReadAll(path), "new contents");
}

// A temporary file left by a writer that was killed, or a link planted in
// its place, is replaced; the link's target is not written to.
TEST(MaterialLibraryWriter, ALeftoverTemporaryFileIsReplaced) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Library());
  dir.Write(kLibraryTemporaryName, "half a libr");
  ASSERT_EQ(RewriteLibraryFile(path, kMaterialValueCount, Replace("first")), RewriteResult::kRewritten);
  EXPECT_EQ(ReadAll(path), "first");

  // Writing through the link would change the target, and renaming the link itself would turn the
  // library into a link. Reading the library follows links and could not show the second case,
  // hence the separate is_symlink check.
  const std::filesystem::path target = dir.Write("elsewhere", "untouched");
  std::filesystem::create_symlink(target, dir.Path() / kLibraryTemporaryName);
  ASSERT_EQ(RewriteLibraryFile(path, kMaterialValueCount, Replace("second")), RewriteResult::kRewritten);
  EXPECT_EQ(ReadAll(path), "second");
  EXPECT_EQ(ReadAll(target), "untouched");
  EXPECT_FALSE(std::filesystem::is_symlink(path));
}

// A missing library, a temporary file that cannot be created, or a rename
// that fails, leaves the library as it was and no temporary file behind.
TEST(MaterialLibraryWriter, AFailedWriteLeavesTheLibraryAsItWas) {
  ScratchDirectory dir;
  EXPECT_EQ(RewriteLibraryFile(dir.Path() / "data.blk", kMaterialValueCount, Replace("new")), RewriteResult::kFailed);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data.blk"));

  const std::filesystem::path path = dir.Write("data.blk", Library());
  // A directory under the temporary name cannot be opened as a file for writing.
  std::filesystem::create_directory(dir.Path() / kLibraryTemporaryName);
  EXPECT_EQ(RewriteLibraryFile(path, kMaterialValueCount, Replace("new contents")), RewriteResult::kFailed);
  EXPECT_EQ(ReadAll(path), Library());

  // Has to go before the last case, which ends by checking that nothing stands under the temporary
  // name.
  std::filesystem::remove(dir.Path() / kLibraryTemporaryName);
  const std::filesystem::path occupied = dir.Path() / "occupied";
  // A directory with something in it stands in the library's place; a file cannot be renamed over
  // it.
  std::filesystem::create_directories(occupied / "inside");
  EXPECT_EQ(RewriteLibraryFile(occupied, kMaterialValueCount, Replace("new")), RewriteResult::kFailed);
  EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / kLibraryTemporaryName));
}

// A second writer that cannot get the lock within its wait gives up and
// leaves the library as it was.
TEST(MaterialLibraryWriter, AWriterThatCannotGetTheLockGivesUp) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Library());
  // The lock is taken on the directory, which stays the same while the library file in it is
  // replaced by renames. An flock belongs to the open file description, so a second open conflicts
  // with it even within this one process.
  const int held = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(RewriteLibraryFile(path, kMaterialValueCount, Replace("new"), std::chrono::milliseconds(50)),
            RewriteResult::kFailed);
  EXPECT_EQ(ReadAll(path), Library());
  ::close(held);
  // The same call succeeds once closing the descriptor has released the lock, so the lock was what
  // stopped the first one.
  EXPECT_EQ(RewriteLibraryFile(path, kMaterialValueCount, Replace("new"), std::chrono::milliseconds(50)),
            RewriteResult::kRewritten);
  EXPECT_EQ(ReadAll(path), "new");
}

}  // namespace
}  // namespace mcshell
