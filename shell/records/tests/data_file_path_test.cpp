/*
 * Tests the data file search on directories made for the purpose. Places supplies three scratch
 * directories in search order; a test writes files into some of them and compares the path that
 * comes back. The last two tests check how the directories themselves are derived, from the
 * running test program and from fixed paths that need not exist.
 */
#include "shell/records/data_file_path.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

namespace fs = std::filesystem;

// Three scratch directories standing for the current directory, the
// executable's and the installed one.
struct Places {
  // Directories() must list these in search order, or the expected winners below no longer hold.
  ScratchDirectory current, beside, installed;
  DataDirectories Directories() const { return {current.Path(), beside.Path(), installed.Path()}; }
  // Letters other than 'c' and 'b' give the installed directory.
  const ScratchDirectory& At(char place) const {
    return place == 'c' ? current : place == 'b' ? beside : installed;
  }
};

TEST(DataFilePath, TheFirstDirectoryHoldingTheFileWins) {
  struct Case {
    const char* holders;  // c: current, b: beside the executable, i: installed
    char found;           // where it is taken from; 0: nowhere
  };
  // The eight rows are all the subsets of the three places, so each order of precedence is
  // covered.
  constexpr Case kCases[] = {
      {"cbi", 'c'}, {"ci", 'c'}, {"cb", 'c'}, {"c", 'c'},
      {"bi", 'b'},  {"b", 'b'},
      {"i", 'i'},
      {"", 0},
  };
  for (const Case& c : kCases) {
    // Made anew for each case, so that files written for one row do not decide the next.
    const Places places;
    for (const char* holder = c.holders; *holder; ++holder) places.At(*holder).Write("aw_data", "x");
    const fs::path expected = c.found ? places.At(c.found).Path() / "aw_data" : fs::path("aw_data");
    EXPECT_EQ(DataFilePath("aw_data", places.Directories()), expected) << "held in \"" << c.holders << "\"";
  }
}

TEST(DataFilePath, ADirectoryOfTheSameNameIsNoFile) {
  const Places places;
  // Only a regular file counts as held, so the search must go past this entry to the installed
  // directory.
  fs::create_directory(places.current.Path() / "data.blk");
  places.installed.Write("data.blk", "x");
  EXPECT_EQ(DataFilePath("data.blk", places.Directories()), places.installed.Path() / "data.blk");
}

TEST(DataFilePath, InTheCurrentDirectoryTheNameStaysBare) {
  // The tests run in shell/records, which holds a CMakeLists.txt.
  const ScratchDirectory beside;
  beside.Write("CMakeLists.txt", "x");
  beside.Write("aw_data", "x");
  // The empty third entry is what ProgramDataDirectories gives when it cannot read the
  // executable's link.
  const DataDirectories directories = {".", beside.Path(), {}};
  // The file is also beside the executable, so this shows that "." wins and that
  // "./CMakeLists.txt" is reduced to the bare name.
  EXPECT_EQ(DataFilePath("CMakeLists.txt", directories), fs::path("CMakeLists.txt"));
  EXPECT_EQ(DataFilePath("aw_data", directories), beside.Path() / "aw_data");
  EXPECT_EQ(DataFilePath("no_such_data_file", directories), fs::path("no_such_data_file"));
}

TEST(DataDirectoryHolding, TakesTheFirstDirectoryWithTheWholeSet) {
  constexpr std::array<std::string_view, 3> kNames = {"ka_data", "la_data", "ma_data"};
  const Places places;
  // The current directory lacks one file; the executable's has all.
  places.current.Write("ka_data", "x");
  places.current.Write("la_data", "x");
  for (const std::string_view name : kNames) {
    places.beside.Write(name, "x");
    places.installed.Write(name, "x");
  }
  EXPECT_EQ(DataDirectoryHolding(kNames, places.Directories()), places.beside.Path());
  // Each removal breaks the set in the directory that won before, so the answer moves on to the
  // installed directory and finally to ".".
  fs::remove(places.beside.Path() / "ma_data");
  EXPECT_EQ(DataDirectoryHolding(kNames, places.Directories()), places.installed.Path());
  fs::remove(places.installed.Path() / "ka_data");
  EXPECT_EQ(DataDirectoryHolding(kNames, places.Directories()), fs::path("."));
}

TEST(ProgramDataDirectories, AreTheCurrentTheExecutablesAndTheInstalledDirectory) {
  const DataDirectories directories = ProgramDataDirectories();
  EXPECT_EQ(directories[0], fs::path("."));
  EXPECT_EQ(directories[1], fs::read_symlink("/proc/self/exe").parent_path());
  // A path with a trailing slash has an empty filename(), so this also requires the directory to
  // come without one.
  EXPECT_EQ(directories[2].filename(), "mcsuite");
  EXPECT_EQ(directories[2].parent_path().filename(), "share");
  EXPECT_TRUE(directories[2].is_absolute());
}

// Under any prefix, from the programs in bin/ as from the helpers in
// libexec/mcsuite/ (the installer), the same data directory.
TEST(InstalledDataDirectory, IsFoundFromTheProgramsAndTheHelpers) {
  // The last row ends in mcsuite but has no libexec before it, so it must be treated as a program
  // directory, with share beside it.
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin", "/usr/share/mcsuite"},
      {"/usr/libexec/mcsuite", "/usr/share/mcsuite"},
      {"/home/user/.local/bin", "/home/user/.local/share/mcsuite"},
      {"/home/user/.local/libexec/mcsuite", "/home/user/.local/share/mcsuite"},
      {"/opt/mc/build/bin", "/opt/mc/build/share/mcsuite"},
      {"/opt/mcsuite", "/opt/share/mcsuite"},
  };
  for (const auto& [executable_directory, data_directory] : cases) {
    EXPECT_EQ(InstalledDataDirectory(executable_directory), fs::path(data_directory)) << executable_directory;
  }
}

}  // namespace
}  // namespace mcshell
