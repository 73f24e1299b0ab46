/*
 * Drives DesktopMenu with bracketed commands and direct calls and checks the desktop entries,
 * directory files and menu files that result. The fixture points the XDG data and configuration
 * directories into a temporary directory, so its tests read real files back and run
 * desktop-file-validate on some of them. The last test collects the output through a write
 * callback instead and needs no fixture. A menu remembers its current group, so the order of calls
 * within a test matters: a group comes first and the items after it belong to it.
 */
#include "installer/core/desktop_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>
#include <optional>

#include "installer/tests/test_support.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// Keeps the tests away from the real menu of the user running them. The variables belong to the
// whole process, so TearDown puts them back for later tests.
class DesktopMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Redirect("XDG_DATA_HOME", dir_ / "data", saved_data_);
    Redirect("XDG_CONFIG_HOME", dir_ / "config", saved_config_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", saved_data_);
    Restore("XDG_CONFIG_HOME", saved_config_);
  }
  static void Redirect(const char* name, const std::string& value, std::optional<std::string>& saved) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty optional records that the variable was unset, which Restore keeps distinct from set
    // but empty.
    const char* old = std::getenv(name);
    saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(name, value.c_str(), 1);
  }
  static void Restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) ::setenv(name, saved->c_str(), 1);
    else ::unsetenv(name);
  }
  std::string Data(const std::string& name) const { return dir_ / ("data/" + name); }
  std::string Config(const std::string& name) const { return dir_ / ("config/" + name); }

  static void ExpectValid(const std::string& path) {
    // A failed assertion leaves only this helper; the calling test goes on with its next check.
    ASSERT_TRUE(fs::exists(path)) << path;
    const testing::CommandResult result = RunCommand("desktop-file-validate " + Quoted(path));
    EXPECT_EQ(result.status, 0) << path << "\n" << result.output;
    // The output is searched as well as the status, so a reported error fails the test even if the
    // tool exits with 0.
    EXPECT_EQ(result.output.find("error"), std::string::npos) << path << "\n" << result.output;
  }

  // Destroyed with the fixture, after TearDown has already restored the variables.
  TempDir dir_;
  std::optional<std::string> saved_data_;
  std::optional<std::string> saved_config_;
};

TEST_F(DesktopMenuTest, GroupAndItemsValidate) {
  DesktopMenu menu;
  EXPECT_EQ(menu.Execute("[AddItem(/opt/suite/layermc,Layer)]"), 0) << "no group yet";
  EXPECT_EQ(menu.Execute("[CreateGroup(Monte Carlo Suite,MCSUITE.GRP)]"), 1);
  // The identifier comes from the group file name, lower-cased and without its extension, and not
  // from the title.
  EXPECT_EQ(menu.group_id(), "mcsuite");
  // Blank, percent sign and quotes in one path exercise the escaping rules that are checked below.
  const std::string program = dir_ / "Suite 100% \"new\"/layermc";
  EXPECT_EQ(menu.AddItem(program, "Multilayer \xC3\xA9tude"), 1);
  EXPECT_EQ(menu.Execute("[AddItem(/opt/suite/elemxray2,X-ray table, with comma)]"), 1);

  ExpectValid(Data("desktop-directories/mcsuite-mcsuite.directory"));
  ExpectValid(Data("applications/mcsuite-mcsuite-layermc.desktop"));
  ExpectValid(Data("applications/mcsuite-mcsuite-elemxray2.desktop"));
  EXPECT_NE(ReadFile(Data("desktop-directories/mcsuite-mcsuite.directory")).find("Name=Monte Carlo Suite\n"),
            std::string::npos);

  const std::string entry = ReadFile(Data("applications/mcsuite-mcsuite-layermc.desktop"));
  const std::string base = dir_.path();
  // The expected line escapes twice: the Exec quoting puts a backslash before each quote, and the
  // escaping of string values doubles that backslash. The percent sign is doubled because a single
  // one starts a field code.
  EXPECT_NE(entry.find("Exec=\"" + base + "/Suite 100%% \\\\\"new\\\\\"/layermc\"\n"), std::string::npos) << entry;
  // Path is a plain string without Exec quoting or field codes, so quotes and percent sign stay as
  // they are.
  EXPECT_NE(entry.find("Path=" + base + "/Suite 100% \"new\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Categories=X-Mcsuite-mcsuite;\n"), std::string::npos) << entry;
  EXPECT_NE(ReadFile(Data("applications/mcsuite-mcsuite-elemxray2.desktop")).find("Name=X-ray table\n"),
            std::string::npos)
      << "a further comma separates the next argument";

  const std::string menu_file = ReadFile(Config("menus/applications-merged/mcsuite-mcsuite.menu"));
  EXPECT_NE(menu_file.find("<Directory>mcsuite-mcsuite.directory</Directory>"), std::string::npos);
  // The category has to equal the one in the item's entry above; it is what links items to this
  // menu.
  EXPECT_NE(menu_file.find("<Category>X-Mcsuite-mcsuite</Category>"), std::string::npos);
}

TEST_F(DesktopMenuTest, CommandsAndRefusals) {
  struct Case {
    const char* command;
    int result;
  };
  // The cases run in order on one menu, so the items need the groups created before them. Covered
  // are verbs in other letter case, outer blanks, a quoted path containing a comma, and refusals
  // such as a relative path, a path without file name and a byte 0xE9 that isn't valid UTF-8.
  constexpr Case kCases[] = {
      {"[CreateGroup(Suite)]", 1},
      {"  [createGROUP(Suite Two)]  ", 1},
      {"[AddItem(/opt/suite/zsolid_w,Solid)]", 1},
      {"[AddItem(/opt/suite/zvapor_w)]", 1},
      {"[AddItem(\"/opt/my, suite/zsolid_w\",Solid)]", 1},
      {"[AddItem(relative/zsolid_w,Solid)]", 0},
      {"[AddItem(/opt/suite/,Solid)]", 0},
      {"[AddItem(/opt/suite/x,Bad\xE9text)]", 0},
      {"[CreateGroup()]", 0},
      {"[CreateGroup(a,b,c)]", 0},
      {"[DeleteGroup(Suite)]", 0},
      {"CreateGroup(Suite)", 0},
      {"[CreateGroup(Suite]", 0},
      {"[CreateGroup(Line\nbreak)]", 0},
  };
  DesktopMenu menu;
  for (const Case& c : kCases) EXPECT_EQ(menu.Execute(c.command), c.result) << c.command;
  // The second group is still current, so the refused commands after it didn't change the group.
  EXPECT_EQ(menu.group_id(), "suite-two");
  // Without a title the item is named after its program. The underscore becomes a hyphen in the
  // file name but stays in the Name line.
  ExpectValid(Data("applications/mcsuite-suite-two-zvapor-w.desktop"));
  EXPECT_NE(ReadFile(Data("applications/mcsuite-suite-two-zvapor-w.desktop")).find("Name=zvapor_w\n"),
            std::string::npos);
}

TEST_F(DesktopMenuTest, TitlesWithPathPartsNameNoFileOutsideTheMenuDirectories) {
  DesktopMenu menu;
  ASSERT_EQ(menu.CreateGroup("../../etc/Suite", ""), 1);
  // With an empty group file name the identifier is made from the title; dots and slashes at its
  // front vanish and the inner slash becomes a hyphen.
  EXPECT_EQ(menu.group_id(), "etc-suite");
  ASSERT_EQ(menu.AddItem(dir_ / "bin/layermc", "../../x/y"), 1);
  std::vector<std::string> written;
  for (const auto& file : fs::recursive_directory_iterator(dir_.path()))
    if (file.is_regular_file()) written.push_back(fs::relative(file.path(), dir_.path()).string());
  // Directory iteration has no fixed order, so the list is sorted before it is compared as a
  // whole; one extra file would fail the test.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"config/menus/applications-merged/mcsuite-etc-suite.menu",
                                               "data/applications/mcsuite-etc-suite-layermc.desktop",
                                               "data/desktop-directories/mcsuite-etc-suite.directory"}));
  ExpectValid(Data("applications/mcsuite-etc-suite-layermc.desktop"));
}

// Entries read back as written: a leading blank, which readers skip after
// "=", is escaped; so is a backslash.
TEST(DesktopMenuEntries, ValuesKeepLeadingBlanksAndBackslashes) {
  std::map<std::string, std::string> files;
  // The callback stores each content under its bare file name and reports success, so nothing
  // reaches the disk.
  DesktopMenu menu([&](const std::string& path, const std::string& content) {
    files[fs::path(path).filename().string()] = content;
    return true;
  });
  ASSERT_EQ(menu.CreateGroup("  Suite", "SUITE.GRP"), 1);
  // The blank belongs to the program's file name, which serves as the title because none is given.
  ASSERT_EQ(menu.AddItem("/opt/suite/ layermc", ""), 1);
  ASSERT_EQ(menu.AddItem("/opt/suite/foilmc", " Foil \\ bulk"), 1);
  struct Case {
    const char* file;
    const char* line;
  };
  // Only the first blank is escaped: two blanks before "Suite" become "\s" and one plain blank,
  // since readers stop skipping at the escape.
  constexpr Case kCases[] = {
      {"mcsuite-suite.directory", "Name=\\s Suite\n"},
      {"mcsuite-suite-layermc.desktop", "Name=\\slayermc\n"},
      {"mcsuite-suite-foilmc.desktop", "Name=\\sFoil \\\\ bulk\n"},
  };
  for (const Case& c : kCases) {
    // Indexing the map creates an empty entry for a file that was never written, so a missing file
    // shows up as a failed search.
    EXPECT_NE(files[c.file].find(c.line), std::string::npos) << c.file << ":\n" << files[c.file];
  }
}

}  // namespace
}  // namespace installer
