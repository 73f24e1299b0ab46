/*
 * Checks the install script reader in three ways: a fixture compared field by field, tables of
 * accepted and refused texts, and damaged or random bytes. ParseInstallScript takes text in
 * memory, while ReadInstallScript takes a path and adds the limits of opening and buffering.
 * Several tests put their lines after kMinimal and close with [End], without which a script is
 * refused. The path helpers are tested on their own and serve again as conditions on the fuzzed
 * results.
 */
#include "installer/core/install_script.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "installer/core/script_paths.h"
#include "installer/tests/test_support.h"

namespace installer {
namespace {

using namespace std::string_view_literals;
using testing::TempDir;
using testing::WriteFile;

// The fixture path is relative, so the test has to run from the directory that holds tests/. List
// sizes are checked with ASSERT because the lines after them index into the lists.
TEST(InstallScript, FixtureWithEveryEdgeCase) {
  InstallScript script;
  const ScriptReadResult result = ReadInstallScript("tests/fixtures/install.inf", script);
  ASSERT_EQ(result.code, ScriptResult::kRead) << "refused at line " << result.line;
  EXPECT_EQ(script.app_name, "Monte Carlo Suite");  // "AppName = ..." has blanks around "="
  EXPECT_EQ(script.default_dir, "C:\\MCSUITE");
  EXPECT_EQ(script.space_needed_k, 1200);
  EXPECT_EQ(script.group_file, "MCSUITE.GRP");
  EXPECT_EQ(script.group_name, "Monte Carlo Suite");
  EXPECT_TRUE(script.show_dir_progress);
  ASSERT_EQ(script.disks.size(), 2u);
  EXPECT_EQ(script.disks[0].number, 1);
  EXPECT_EQ(script.disks[0].label, "Disk 1 of 2");
  ASSERT_EQ(script.dest_dirs.size(), 3u);
  EXPECT_EQ(FindDestDir(script, 2)->path, "data");  // the first of two entries numbered 2
  EXPECT_EQ(FindDestDir(script, 9), nullptr);

  ASSERT_EQ(script.files.size(), 2u);  // the comment before [app] did not select [Files]
  const FileEntry& spaced = script.files[0];
  EXPECT_EQ(spaced.title, "Multilayer simulator");
  EXPECT_EQ(spaced.disk, 1);
  EXPECT_EQ(spaced.source_dir, 1);
  EXPECT_EQ(spaced.source_name, "LAYERMC.EX_");
  EXPECT_EQ(spaced.dest_dir, 1);
  EXPECT_EQ(spaced.dest_name, "layermc");
  EXPECT_FALSE(spaced.shared);
  EXPECT_TRUE(script.files[1].shared);
  EXPECT_TRUE(script.files[1].installed_dir.empty());

  ASSERT_EQ(script.group_items.size(), 1u);  // nothing after [End] was read
  EXPECT_EQ(script.group_items[0].file_name, "layermc");
  EXPECT_EQ(script.group_items[0].item_text, "Multilayer, thin films");

  // The index counts from zero: with two files, 1 is the last one and 2 is one past the end, which
  // gives an empty optional. The entry's disk and directory numbers come back resolved to label
  // and paths.
  const std::optional<FileParts> parts = GetFileParts(script, 1);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->disk_label, "Disk 2 of 2");
  EXPECT_EQ(parts->source_path, "data");
  EXPECT_EQ(parts->dest_path, "data");
  EXPECT_EQ(parts->title, "Element data");
  EXPECT_FALSE(GetFileParts(script, 2));
}

// Six lines that give the disks, source and destination directories one entry each, numbered 1, so
// that a [Files] line can say 1-1:a,1:b. There is no [End]: tests append it, or leave it off to
// get a refusal. RefusedScripts relies on the count of six for its line numbers.
constexpr char kMinimal[] = "[Disks]\r\n1=Disk\r\n[SrcDirs]\r\n1=.\r\n[DstDirs]\r\n1=.\r\n";

TEST(InstallScript, AppValues) {
  struct Case {
    const char* line;
    std::uint16_t space_needed_k;
    bool show_dir_progress;
  };
  // Each line is parsed into a new record, so 0 and false mean that no value was taken over. Text
  // after the digits is ignored, and 65535 is the largest value the 16-bit field holds.
  constexpr Case kCases[] = {
      {"SpaceNeeded=512", 512, false},
      {"SpaceNeeded= 512", 0, false},  // the number must start right after "="
      {"SpaceNeeded=512 K more", 512, false},
      {"SpaceNeeded=65535", 65535, false},
      {"spaceneeded=7", 7, false},
      {"ShowSubDirCreateStats=yes", 0, true},
      {"ShowSubDirCreateStats=Y", 0, true},
      {"ShowSubDirCreateStats=No", 0, false},
      {"ShowSubDirCreateStats=", 0, false},
      {"ShowSubDirCreateStats = yes", 0, false},
  };
  for (const Case& c : kCases) {
    InstallScript script;
    const std::string text = std::string(kMinimal) + "[App]\r\n" + c.line + "\r\n[End]\r\n";
    ASSERT_EQ(ParseInstallScript(text, script).code, ScriptResult::kRead) << c.line;
    EXPECT_EQ(script.space_needed_k, c.space_needed_k) << c.line;
    EXPECT_EQ(script.show_dir_progress, c.show_dir_progress) << c.line;
  }
}

TEST(InstallScript, AcceptedForms) {
  struct Case {
    const char* what;
    const char* text;
    std::size_t files;
  };
  // The count of files tells lines taken in from lines passed over: the same T line gives 1 entry
  // below [Files] and 0 before the first header.
  constexpr Case kCases[] = {
      {"bare line feeds", "[Disks]\n1=D\n[SrcDirs]\n1=.\n[DstDirs]\n1=.\n[Files]\nT,1-1:a,1:b,N\n[End]", 1},
      {"bare carriage returns", "[Disks]\r1=D\r[SrcDirs]\r1=.\r[DstDirs]\r1=.\r[Files]\rT,1-1:a,1:b,N\r[End]", 1},
      {"[End] without line end, headers in any case, blanks around headers",
       "[disks]\r\n1=D\r\n  [SRCDIRS]\t\r\n1=.\r\n[dstdirs]\r\n1=sub\\dir\r\n[files]\r\nT,1-1:a,1:b,N\r\n[end]", 1},
      {"lines before the first header", "1=D\r\nT,1-1:a,1:b,N\r\n[Disks]\r\n[End]\r\n", 0},
      {"unknown [App] key and a line without =", "[App]\r\nVersion=3\r\nnothing here\r\n[End]\r\n", 0},
  };
  for (const Case& c : kCases) {
    InstallScript script;
    const ScriptReadResult result = ParseInstallScript(c.text, script);
    EXPECT_EQ(result.code, ScriptResult::kRead) << c.what << ", refused at line " << result.line;
    EXPECT_EQ(script.files.size(), c.files) << c.what;
  }
}

TEST(InstallScript, RefusedScripts) {
  struct Case {
    const char* what;
    // A string_view because some entries hold a NUL: with the sv suffix the literal keeps its full
    // length, where a char pointer would end at the NUL and lose the byte under test.
    std::string_view entries;  // appended to kMinimal, then "[End]"
    int line;             // the refusing line, counted from the first entry line
  };
  constexpr Case kCases[] = {
      {"two blanks in [PM  Info]", "[PM  Info]", 1},
      {"unknown header", "[Options]", 1},
      {"AppName of 40 characters", "[App]\r\nAppName=1234567890123456789012345678901234567890", 2},
      {"SpaceNeeded above 65535", "[App]\r\nSpaceNeeded=65536", 2},
      {"DefPMGroup without comma", "[App]\r\nDefPMGroup=SUITE.GRP", 2},
      {"[Disks] line without =", "[Disks]\r\n2 Disk two", 2},
      {"[DstDirs] path with ..", "[DstDirs]\r\n2=bin\\..\\..\\etc", 2},
      {"[DstDirs] absolute path", "[DstDirs]\r\n2=/etc", 2},
      {"[DstDirs] absolute DOS path", "[DstDirs]\r\n2=\\WINDOWS", 2},
      {"[SrcDirs] drive prefix", "[SrcDirs]\r\n2=C:\\DOS", 2},
      {"[DstDirs] empty path", "[DstDirs]\r\n2=", 2},
      {"[Files] destination name with ..", "[Files]\r\nT,1-1:a,1:..,N", 2},
      {"[Files] destination name with a separator", "[Files]\r\nT,1-1:a,1:..\\autoexec.bat,N", 2},
      {"[Files] source name with a drive", "[Files]\r\nT,1-1:C:a,1:b,N", 2},
      {"[Files] line without its separators", "[Files]\r\nT,1-1:a,1,b,N", 2},
      {"[Files] line without the shared flag", "[Files]\r\nT,1-1:a,1:b", 2},
      {"[Files] title of 30 characters", "[Files]\r\n123456789012345678901234567890,1-1:a,1:b,N", 2},
      {"[Files] name of 14 characters", "[Files]\r\nT,1-1:12345678901234,1:b,N", 2},
      {"[Files] disk without entry", "[Files]\r\nT,3-1:a,1:b,N", 3},
      {"[Files] directory without entry", "[Files]\r\nT,1-1:a,7:b,N", 3},
      {"[PM Info] line without comma", "[PM Info]\r\nlayermc", 2},
      // A NUL or control character would make the system see another path or name.
      {"[DstDirs] path .. and a NUL", "[DstDirs]\r\n2=..\0"sv, 2},
      {"[SrcDirs] path with a control character", "[SrcDirs]\r\n2=da\x01ta", 2},
      {"[Files] destination name .. and a NUL", "[Files]\r\nT,1-1:a,1:..\0,N"sv, 2},
      {"[Files] source name with a NUL inside", "[Files]\r\nT,1-1:a\0b,1:b,N"sv, 2},
      {"[Files] name with a tab inside", "[Files]\r\nT,1-1:a\tb,1:b,N", 2},
      {"DefDir with a NUL", "[App]\r\nDefDir=C:\\SUITE\0"sv, 2},
      {"DefPMGroup file with an escape", "[App]\r\nDefPMGroup=SU\x1bITE.GRP,Suite", 2},
      {"[PM Info] file name with DEL", "[PM Info]\r\nlayer\x7Fmc,Multilayer", 2},
      {"16 disks",
       "[Disks]\r\n2=D\r\n3=D\r\n4=D\r\n5=D\r\n6=D\r\n7=D\r\n8=D\r\n9=D\r\n10=D\r\n11=D\r\n12=D\r\n13=D\r\n14=D\r\n15=D\r\n"
       "16=D",
       16},
  };
  for (const Case& c : kCases) {
    InstallScript script;
    const std::string text = std::string(kMinimal).append(c.entries).append("\r\n[End]\r\n");
    const ScriptReadResult result = ParseInstallScript(text, script);
    EXPECT_EQ(result.code, ScriptResult::kBadScript) << c.what;
    EXPECT_EQ(result.line, 6 + c.line) << c.what;
  }
  InstallScript script;
  EXPECT_EQ(ParseInstallScript(kMinimal, script).code, ScriptResult::kBadScript) << "no [End]";
}

TEST(InstallScript, LinesUpTo99Characters) {
  for (const std::size_t length : {99u, 100u}) {
    // The length counts the semicolon but not the CR LF: 99 means ";" and 98 letters. As a
    // comment, the line can only be refused for its length.
    const std::string comment = ";" + std::string(length - 1, 'x');
    InstallScript script;
    const ScriptReadResult result = ParseInstallScript(std::string(kMinimal) + comment + "\r\n[End]\r\n", script);
    EXPECT_EQ(result.code, length <= kMaxLineLength ? ScriptResult::kRead : ScriptResult::kBadScript) << length;
  }
}

TEST(InstallScript, ReadsOnlyTheFirst20480Bytes) {
  TempDir dir;
  // The minimal sections followed by whole comment lines, more than the buffer size in all. An
  // [End] after this lies beyond what is read, and one before it ends the script early enough that
  // the cut does not matter.
  const std::string padding = std::string(kMinimal) + [] {
    std::string comments;
    while (comments.size() < kScriptBufferSize) comments += "; padding to push the end marker out of the buffer\r\n";
    return comments;
  }();
  InstallScript script;
  WriteFile(dir / "long.inf", padding + "[End]\r\n");
  EXPECT_EQ(ReadInstallScript(dir / "long.inf", script).code, ScriptResult::kBadScript);
  WriteFile(dir / "tail.inf", std::string(kMinimal) + "[End]\r\n" + padding);
  EXPECT_EQ(ReadInstallScript(dir / "tail.inf", script).code, ScriptResult::kRead);
  EXPECT_EQ(ReadInstallScript(dir / "missing.inf", script).code, ScriptResult::kCannotOpen);
  EXPECT_EQ(ReadInstallScript(dir.path(), script).code, ScriptResult::kCannotOpen);
}

TEST(ScriptPaths, RootsAndJoins) {
  struct Case {
    std::string_view path;
    bool stays;
  };
  constexpr Case kCases[] = {
      {".", true},       {"bin", true},    {"a\\b/c", true},  {".\\data", true},  {"..", false},
      {"a\\..", false},  {"../a", false},  {"/a", false},     {"\\a", false},     {"C:a", false},
      {"", false},       {"..a", true},    {"..\0"sv, false}, {"a\x1f", false}, {"a\x7f", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(PathStaysInRoot(c.path), c.stays) << c.path;
  // A "." gives the root itself, a root ending in a slash gets no second one, and backslashes of
  // the script become slashes.
  EXPECT_EQ(JoinScriptPath("/opt/suite", "."), "/opt/suite");
  EXPECT_EQ(JoinScriptPath("/opt/suite/", "data\\x"), "/opt/suite/data/x");
  EXPECT_EQ(JoinScriptPath("/opt/suite", "data"), "/opt/suite/data");
}

// Whatever the bytes, the reader answers read or refused, and what it read
// keeps within the limits of the record.
void ExpectWithinLimits(const InstallScript& script, const std::string& what) {
  // Runs after refusals as well as after successful reads, so the limits have to hold for a partly
  // filled record too.
  EXPECT_LE(script.app_name.size(), kAppNameLength) << what;
  EXPECT_LE(script.default_dir.size(), kDefaultDirLength) << what;
  EXPECT_LE(script.disks.size(), kMaxDisks) << what;
  EXPECT_LE(script.source_dirs.size(), kMaxDirs) << what;
  EXPECT_LE(script.dest_dirs.size(), kMaxDirs) << what;
  EXPECT_LE(script.files.size(), kMaxFiles) << what;
  EXPECT_LE(script.group_items.size(), kMaxGroupItems) << what;
  for (const DirEntry& dir : script.dest_dirs) EXPECT_TRUE(PathStaysInRoot(dir.path)) << what;
  for (const FileEntry& file : script.files) EXPECT_TRUE(IsPlainFileName(file.dest_name)) << what;
}

TEST(InstallScriptFuzz, TruncatedAndMutatedScripts) {
  const std::string original = testing::ReadFile("tests/fixtures/install.inf");
  ASSERT_FALSE(original.empty());
  for (std::size_t cut = 0; cut <= original.size(); ++cut) {
    InstallScript script;
    const ScriptReadResult result = ParseInstallScript(original.substr(0, cut), script);
    ExpectWithinLimits(script, "cut at " + std::to_string(cut));
    EXPECT_NE(result.code, ScriptResult::kNoBuffer);
  }
  // With a fixed seed std::mt19937 gives the same sequence on every run, so the round number in a
  // failure message is enough to find the text again.
  std::mt19937 random(20240601);
  constexpr char kAlphabet[] = "[]=,-:;. \t\r\n0123456789YyAaPpMmIiEeNnDd\\/";
  for (int round = 0; round < 3000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % text.size();
      const unsigned kind = random() % 3;
      // Kind 0 inserts a character, kind 1 erases 1 to 40, kind 2 overwrites with an arbitrary
      // byte. Insertions draw on characters that occur in script syntax; the - 1 leaves out the
      // closing NUL of the literal.
      const char c = kind == 2 ? static_cast<char>(random() % 256) : kAlphabet[random() % (sizeof kAlphabet - 1)];
      if (kind == 0) text.insert(at, 1, c);
      else if (kind == 1) text.erase(at, 1 + random() % 40);
      else text[at] = c;
      // The next edit takes a position modulo the size, which must not be 0.
      if (text.empty()) text = "[";
    }
    InstallScript script;
    ParseInstallScript(text, script);
    ExpectWithinLimits(script, "round " + std::to_string(round));
  }
  for (int round = 0; round < 300; ++round) {
    std::string text(random() % 30000, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    InstallScript script;
    ParseInstallScript(text, script);
    ExpectWithinLimits(script, "random " + std::to_string(round));
  }
}

}  // namespace
}  // namespace installer
