// Profile files: the configuration directory, reading and writing keys, and
// the code page of the system configuration.
#include "shell/platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "shell/platform/tests/environment_override.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::EnvironmentOverride;

// Reads in binary so that the tests can tell \r\n from \n. A missing file reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the text is on disk
// when this returns.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives a test its own root folder and points the configuration directory inside it, so the user's
// real profile files are neither read nor changed.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "profile_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Named but not created: the tests of writing need to see the directory missing at first.
    directory_ = root_ / "config";
    environment_.Set("MCSUITE_CONFIG_DIR", directory_.string());
    // The locale can decide the code page, so the one of the machine running the tests has to be
    // taken out.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) environment_.Set(name, std::nullopt);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates the directory on first use, and replaces any earlier file of that name.
  void WriteConfig(const std::string& name, const std::string& text) {
    fs::create_directories(directory_);
    WriteFile(directory_ / name, text);
  }

  EnvironmentOverride environment_;
  fs::path root_;
  fs::path directory_;
};

TEST_F(ProfileTest, WindowsDirectoryFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> config_dir, xdg_config_home, home;
    std::string expected;
  };
  // MCSUITE_CONFIG_DIR wins and is taken as it stands, less a trailing slash; the other two
  // sources get "mcsuite" added. An empty value counts as unset, and a relative XDG_CONFIG_HOME is
  // passed over in favour of HOME.
  const Case cases[] = {
      {"/srv/mc/", "/xdg", "/home/u", "/srv/mc"},
      {std::nullopt, "/xdg/", "/home/u", "/xdg/mcsuite"},
      {"", "/xdg", "/home/u", "/xdg/mcsuite"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.config/mcsuite"},
      {std::nullopt, "relative/xdg", "/home/u", "/home/u/.config/mcsuite"},
  };
  for (const Case& c : cases) {
    environment_.Set("MCSUITE_CONFIG_DIR", c.config_dir);
    environment_.Set("XDG_CONFIG_HOME", c.xdg_config_home);
    environment_.Set("HOME", c.home);
    EXPECT_EQ(GetWindowsDirectory(), c.expected)
        << "MCSUITE_CONFIG_DIR=" << c.config_dir.value_or("(unset)")
        << " XDG_CONFIG_HOME=" << c.xdg_config_home.value_or("(unset)");
  }
}

TEST_F(ProfileTest, ReadsKeysAsTheClassicReaderDoes) {
  // Mixes line endings, blanks around names and values, a value that holds "=", and a Desktop
  // section split in two around Desktop2.
  WriteConfig("test.ini",
              "; codepage=1 is a comment\r\n"
              "[Boot.Description]\r\n"
              "  CodePage =  850  \r\n"
              "keyboard.typ=Enhanced\r\n"
              "[ Desktop ]\n"
              "Wallpaper=(None)\n"
              "Empty=\n"
              "Pattern = a = b\n"
              "[Desktop2]\n"
              "Wallpaper=other.bmp\n"
              "[desktop]\n"
              "TileWallpaper=1\n");
  struct Case {
    std::string section, key, default_value;
    std::size_t buffer_size;
    std::string expected;
  };
  // Names match whatever their case, but whole: Desktop2 is not Desktop. The later [desktop] block
  // adds to the first, so TileWallpaper is found. A key with an empty value gives "" and not the
  // default. The buffer size counts a terminating zero, so 4 leaves three characters of "(None)",
  // "(No"; defaults are cut the same way, and sizes 1 and 0 both give "".
  const Case cases[] = {
      {"boot.description", "codepage", "437", 10, "850"},
      {"BOOT.DESCRIPTION", "CODEPAGE", "437", 10, "850"},
      {"boot.description", "wallpaper", "none", 10, "none"},
      {"missing", "codepage", "437", 10, "437"},
      {"boot.description", "missing", "", 10, ""},
      {"Desktop", "Wallpaper", "", 256, "(None)"},
      {"Desktop", "Empty", "default", 256, ""},
      {"Desktop", "Pattern", "", 256, "a = b"},
      {"Desktop", "keyboard.typ", "no", 256, "no"},
      {"Desktop", "TileWallpaper", "0", 256, "1"},
      {"Desktop2", "Wallpaper", "", 256, "other.bmp"},
      {"Desktop", "Wallpaper", "", 4, "(No"},
      {"Desktop", "Missing", "(None)", 3, "(N"},
      {"Desktop", "Wallpaper", "x", 1, ""},
      {"Desktop", "Wallpaper", "x", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.default_value, c.buffer_size, "test.ini"),
              c.expected)
        << "[" << c.section << "] " << c.key << " buffer " << c.buffer_size;
  }
  // A bare name is looked up in the configuration directory, while a full path is used directly.
  EXPECT_EQ(
      GetPrivateProfileString("Desktop", "Wallpaper", "", 256, (directory_ / "test.ini").string()),
      "(None)")
      << "a full path names the same file";
  EXPECT_EQ(GetPrivateProfileString("Desktop", "Wallpaper", "default", 256, "absent.ini"),
            "default");
}

TEST_F(ProfileTest, TruncationKeepsUtf8CharactersWhole) {
  // "(なし)": "(" then three bytes for each kana.
  EXPECT_EQ(GetProfileString("Desktop", "Wallpaper", "(なし)", 6), "(な");
  // One byte goes to the terminating zero. Size 5 leaves four, just enough for "(" and one kana;
  // size 6 leaves five, which can't hold the next kana whole; size 4 leaves three, which would
  // split the first. No win.ini exists here, so the default is what gets cut.
  EXPECT_EQ(GetProfileString("Desktop", "Wallpaper", "(なし)", 5), "(な");
  EXPECT_EQ(GetProfileString("Desktop", "Wallpaper", "(なし)", 4), "(");
}

TEST_F(ProfileTest, SystemCodePageComesFromTheFileElseTheLocale) {
  struct Case {
    std::optional<std::string> lc_all, lc_ctype, lang, system_ini;
    std::string expected;
  };
  // LC_ALL outranks LC_CTYPE, which outranks LANG, so "C" in LC_ALL hides a Japanese LANG and
  // gives 437. Japanese gives 932 whatever the encoding suffix. A codepage in [boot.description]
  // beats the locale, but one under [boot] doesn't count.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "437"},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", std::nullopt, "932"},
      {std::nullopt, std::nullopt, "en_GB.UTF-8", std::nullopt, "437"},
      {"C", std::nullopt, "ja_JP.UTF-8", std::nullopt, "437"},
      {std::nullopt, "ja_JP.eucJP", "en_US.UTF-8", std::nullopt, "932"},
      {"ja_JP", "C", "C", std::nullopt, "932"},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", "[boot.description]\ncodepage=850\n", "850"},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", "[boot]\ncodepage=850\n", "932"},
      {std::nullopt, std::nullopt, std::nullopt, "[boot.description]\ncodepage=932\n", "932"},
  };
  for (const Case& c : cases) {
    environment_.Set("LC_ALL", c.lc_all);
    environment_.Set("LC_CTYPE", c.lc_ctype);
    environment_.Set("LANG", c.lang);
    // Clears the file of the previous case; removing one that isn't there is no error.
    fs::remove(directory_ / "system.ini");
    if (c.system_ini) WriteConfig("system.ini", *c.system_ini);
    // The program passes "932" when it found a Japanese font; the system's
    // own answer wins over that default.
    const std::string system_ini = GetWindowsDirectory() + "/system.ini";
    EXPECT_EQ(GetPrivateProfileString("boot.description", "codepage", "932", 10, system_ini),
              c.expected)
        << "LC_ALL=" << c.lc_all.value_or("(unset)")
        << " LC_CTYPE=" << c.lc_ctype.value_or("(unset)") << " LANG=" << c.lang.value_or("(unset)")
        << " system.ini=" << c.system_ini.value_or("(none)");
  }
}

// The locale's code page stands in just for [boot.description] in system.ini. The same key in
// win.ini, or another section of system.ini, falls back to the caller's default even under a
// Japanese locale.
TEST_F(ProfileTest, OtherFilesHaveNoBuiltInCodePage) {
  environment_.Set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(GetProfileString("boot.description", "codepage", "default", 10), "default");
  EXPECT_EQ(GetPrivateProfileString("boot", "codepage", "default", 10, "system.ini"), "default");
}

TEST_F(ProfileTest, WritingCreatesTheDirectoryAndTheFile) {
  // Guards the premise: if the fixture had made the directory, the write would prove nothing about
  // creating it.
  ASSERT_FALSE(fs::exists(directory_));
  ASSERT_TRUE(WriteProfileString("Desktop", "Wallpaper", "clouds.bmp"));
  EXPECT_EQ(ReadFile(directory_ / "win.ini"), "[Desktop]\nWallpaper=clouds.bmp\n");
  EXPECT_EQ(GetProfileString("desktop", "wallpaper", "", 256), "clouds.bmp");
}

TEST_F(ProfileTest, WritingChangesOnlyItsKey) {
  struct Case {
    std::string before, section, key, value, after;
  };
  // A replaced line takes the caller's spelling of the key, while the section header keeps its
  // own. A new key goes after the section's last entry, ahead of the blank line that parts it from
  // the next section. A new section is appended after a blank line. Added lines follow the file's
  // line ending, so a \r\n file stays \r\n throughout.
  const Case cases[] = {
      {"; profile\n[Desktop]\nWallpaper=a.bmp\nPattern=1\n\n[Other]\nWallpaper=keep\n", "desktop",
       "WALLPAPER", "(None)",
       "; profile\n[Desktop]\nWALLPAPER=(None)\nPattern=1\n\n[Other]\nWallpaper=keep\n"},
      {"[Desktop]\nPattern=1\n\n[Other]\nx=1\n", "Desktop", "Wallpaper", "b.bmp",
       "[Desktop]\nPattern=1\nWallpaper=b.bmp\n\n[Other]\nx=1\n"},
      {"[Other]\nx=1\n", "Desktop", "Wallpaper", "", "[Other]\nx=1\n\n[Desktop]\nWallpaper=\n"},
      {"[Desktop]\n", "Desktop", "Wallpaper", "c.bmp", "[Desktop]\nWallpaper=c.bmp\n"},
      {"[Desktop]\r\nWallpaper=a\r\nx=1\r\n", "Desktop", "Wallpaper", "d",
       "[Desktop]\r\nWallpaper=d\r\nx=1\r\n"},
      {"[Other]\r\nx=1\r\n", "Desktop", "Wallpaper", "e",
       "[Other]\r\nx=1\r\n\r\n[Desktop]\r\nWallpaper=e\r\n"},
  };
  for (const Case& c : cases) {
    WriteConfig("win.ini", c.before);
    EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value)) << c.before;
    EXPECT_EQ(ReadFile(directory_ / "win.ini"), c.after)
        << "[" << c.section << "] " << c.key << "=" << c.value << " over:\n"
        << c.before;
  }
}

TEST_F(ProfileTest, RefusesWritesThatWouldChangeTheFileStructure) {
  WriteConfig("win.ini", "[Desktop]\nWallpaper=a.bmp\n");
  struct Case {
    std::string section, key, value;
  };
  // A line break would start a new line, and "=" in a key or "]" in a section would end the name
  // early. A blank key or empty section leaves no name at all. The strings with a zero inside are
  // built with a length, since a plain literal would stop at the zero.
  const Case cases[] = {
      {"Desktop", "Wallpaper", "x\n[Evil]\nk=v"},
      {"Desktop", "Wallpaper", "x\ry"},
      {"Desktop", "Wall=paper", "x"},
      {"Desktop", "Wall\npaper", "x"},
      {"Desk]top", "Wallpaper", "x"},
      {"Desk\ntop", "Wallpaper", "x"},
      {"Desktop", " ", "x"},
      {"", "Wallpaper", "x"},
      // lines that would not read back as written
      {"Desktop", ";Wallpaper", "x"},
      {"Desktop", "  ;Wallpaper", "x"},
      {"Desktop", "[Other]", "x"},
      {"Desktop", "Wallpaper", std::string("a\0b", 3)},
      {"Desktop", std::string("Wall\0paper", 10), "x"},
      {std::string("Desk\0top", 8), "Wallpaper", "x"},
      {"Desktop", "Wallpaper", " padded"},
      {"Desktop", "Wallpaper", "padded\t"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value))
        << "[" << c.section << "] " << c.key << "=" << c.value;
  }
  // Checked after the whole list, so a refusal that still touched the file shows up here.
  EXPECT_EQ(ReadFile(directory_ / "win.ini"), "[Desktop]\nWallpaper=a.bmp\n");
}

// Names are trimmed alike when written and when read, so a write with blanks
// around a name is found again by either spelling.
TEST_F(ProfileTest, NamesAreTrimmedAlikeOnWriteAndRead) {
  struct Case {
    std::string write_section, write_key, read_section, read_key;
  };
  const Case cases[] = {
      {" Desktop ", "Wallpaper", " Desktop ", "Wallpaper"},
      {" Desktop ", "Wallpaper", "Desktop", "Wallpaper"},
      {"Desktop", "\tWallpaper ", "Desktop", "\tWallpaper "},
      {"Desktop", "Wallpaper", "  desktop", "WALLPAPER  "},
  };
  for (const Case& c : cases) {
    // Without this the value written by an earlier case could satisfy the read, even if this
    // case's write had gone astray.
    fs::remove(directory_ / "win.ini");
    ASSERT_TRUE(WriteProfileString(c.write_section, c.write_key, "clouds.bmp"));
    // Blanks are dropped before writing, so all four spellings give the same file.
    EXPECT_EQ(ReadFile(directory_ / "win.ini"), "[Desktop]\nWallpaper=clouds.bmp\n");
    EXPECT_EQ(GetProfileString(c.read_section, c.read_key, "(None)", 256), "clouds.bmp")
        << "written [" << c.write_section << "] " << c.write_key << ", read [" << c.read_section << "] "
        << c.read_key;
  }
}

// The text forms read and write what the files hold, without a file.
TEST(ProfileText, ReadsAndWritesInMemory) {
  const std::string text = "[Desktop]\r\nWallpaper=a.bmp\r\n";
  // The text forms follow the rules of the file forms: case is ignored and the blank before the
  // key is trimmed.
  EXPECT_EQ(ProfileTextValue(text, "desktop", " WALLPAPER"), "a.bmp");
  // nullopt marks a missing key, which keeps it apart from a key whose value is empty.
  EXPECT_EQ(ProfileTextValue(text, "Desktop", "Pattern"), std::nullopt);
  EXPECT_EQ(ProfileTextWithValue(text, "Desktop", "Pattern", "1"),
            "[Desktop]\r\nWallpaper=a.bmp\r\nPattern=1\r\n");
  // Here nullopt means refused: the line would read back as a comment.
  EXPECT_EQ(ProfileTextWithValue(text, "Desktop", ";Pattern", "1"), std::nullopt);
}

TEST_F(ProfileTest, ReplacesTheFileInOneStepAndLeavesNoTemporaryFile) {
  WriteConfig("win.ini", "[Desktop]\nWallpaper=a.bmp\n");
  const fs::path link = root_ / "link.ini";
  // Both names lead to the same file data, so writing in place would show through the link. It
  // sits outside `directory_` to stay out of the listing below.
  fs::create_hard_link(directory_ / "win.ini", link);
  ASSERT_TRUE(WriteProfileString("Desktop", "Wallpaper", "b.bmp"));
  // A new file was renamed into place; the old one, still reachable through
  // the second link, was never written to.
  EXPECT_EQ(ReadFile(link), "[Desktop]\nWallpaper=a.bmp\n");
  EXPECT_EQ(ReadFile(directory_ / "win.ini"), "[Desktop]\nWallpaper=b.bmp\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory_)) {
    names.push_back(entry.path().filename().string());
  }
  // A temporary file left behind would appear here as a second name.
  EXPECT_EQ(names, std::vector<std::string>{"win.ini"});
}

TEST_F(ProfileTest, AFailedWriteKeepsTheOldFile) {
  WriteConfig("win.ini", "[Desktop]\nWallpaper=a.bmp\n");
  // The rename target is a directory, so the new file cannot take its place.
  fs::create_directories(directory_ / "sub.ini");
  EXPECT_FALSE(WritePrivateProfileString("Desktop", "Wallpaper", "b.bmp",
                                         (directory_ / "sub.ini").string()));
  // A file in the way of the directory to create.
  environment_.Set("MCSUITE_CONFIG_DIR", (directory_ / "win.ini" / "nested").string());
  // The directory would have to be made beneath win.ini, which is a regular file, so creating it
  // fails and so does the write.
  EXPECT_FALSE(WriteProfileString("Desktop", "Wallpaper", "b.bmp"));
  // `directory_` still names the first folder, although the environment has since moved on.
  EXPECT_EQ(ReadFile(directory_ / "win.ini"), "[Desktop]\nWallpaper=a.bmp\n");
}

}  // namespace
}  // namespace platform
