// ELEMXRAY's window: element buttons and typed symbols bring up the
// information box; a bad symbol the Warning box; a missing file its Error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/platform/automation.h"
#include "xraytable/elemxray_program.h"

namespace elemxray {
namespace {

namespace automation = platform::automation;
namespace fs = std::filesystem;

const fs::path kDataDirectory = fs::path(MC_SOURCE_DIR) / "data";
// These are Windows virtual-key codes. A letter key has the code of its capital letter, so 'F' in
// the tests below means the F key, not a capital F typed with Shift.
constexpr int kEnter = 0x0D;
constexpr int kShift = 0x10;

// The path is copied into the lambda, because the program keeps the locator and calls it at each
// lookup, long after this function has returned.
xraytable::DataFileLocator In(fs::path directory) {
  return [directory](std::string_view name) { return directory / name; };
}

// Runs the real program under automation, which records message boxes for the tests to inspect. A
// test calls StartIn first, with the directory its data files are to come from.
class ElemxrayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    // The record of message boxes is shared by the whole process, so boxes left from an earlier
    // test would upset the counts.
    automation::Reset();
  }
  void StartIn(const fs::path& directory) {
    program = std::make_unique<ElemxrayProgram>(In(directory));
    program->Start();
  }
  void TearDown() override {
    // The window is destroyed while the program, its handler, still exists. The pointer is null if
    // a test never got as far as StartIn.
    if (program) program->window().Destroy();
  }
  std::unique_ptr<ElemxrayProgram> program;
};

// Pins the control ids that the other tests click: an element button is 100 + Z, from 101 for H to
// 192 for U, and Close, About and Version follow as 193 to 195.
TEST_F(ElemxrayWindowTest, TheTableWindow) {
  StartIn(kDataDirectory);
  platform::Window& w = program->window();
  EXPECT_EQ(w.ClassName(), "ELEMXRAY95");
  EXPECT_EQ(w.Caption(), "Periodic Table for X-ray Information");
  EXPECT_EQ(w.ControlText(101), "H");
  EXPECT_EQ(w.ControlText(192), "U");
  EXPECT_EQ(w.ControlText(213), " 0");
  EXPECT_EQ(w.ControlText(193), "Close");
  EXPECT_EQ(w.ControlText(194), "About");
  EXPECT_EQ(w.ControlText(195), "Version");
}

TEST_F(ElemxrayWindowTest, AClickShowsTheElementsInformation) {
  StartIn(kDataDirectory);
  // 126 is 100 + 26, the button of iron.
  automation::ClickButton(program->window(), 126);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  const automation::MessageBoxRecord& box = automation::MessageBoxes()[0];
  EXPECT_EQ(box.caption, "X-ray Information");
  EXPECT_EQ(box.style.icon, platform::MessageIcon::kNone);
  EXPECT_TRUE(box.text.starts_with("Element     : Fe (Iron)\nAtomic No. : 26\n")) << box.text;
}

TEST_F(ElemxrayWindowTest, TypedSymbols) {
  StartIn(kDataDirectory);
  struct Case {
    std::vector<int> keys;
    const char* caption;
    const char* text_start;
  };
  // Each row ends with the key that brings the judgement: Enter, or in the last row the third key,
  // E, since Shift already took the first place.
  const Case kCases[] = {
      {{'F', 'E', kEnter}, "X-ray Information", "Element     : Fe (Iron)\nAtomic No. : 26\n"},
      {{'K', kEnter}, "X-ray Information", "Element     : K (Potassium)\nAtomic No. : 19\n"},
      {{'K', 'R', kEnter}, "X-ray Information", "Element     : Kr (Krypton)\nAtomic No. : 36\n"},
      {{'J', kEnter}, "Warning", "Improper Atomic Symbol, or\nCapital Letter inputted!"},
      {{'Q', kEnter}, "Warning", "Improper Atomic Symbol, or\nCapital Letter inputted!"},
      {{'A', kEnter}, "Warning", "Improper Atomic Symbol, or\nCapital Letter inputted!"},
      {{kShift, 'F', 'E'}, "Warning", "Improper Atomic Symbol, or\nCapital Letter inputted!"},
  };
  // One program serves all rows, so this also checks that no key is left over: a stray one would
  // make the next symbol be judged too early.
  for (const Case& c : kCases) {
    // Clears the boxes of the row before, so that exactly one box must come from this row.
    automation::Reset();
    for (int key : c.keys) automation::PressKey(program->window(), key);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.text_start;
    const automation::MessageBoxRecord& box = automation::MessageBoxes()[0];
    EXPECT_EQ(box.caption, c.caption) << c.text_start;
    EXPECT_TRUE(box.text.starts_with(c.text_start)) << box.text;
    const platform::MessageIcon icon = box.caption == "Warning" ? platform::MessageIcon::kWarning
                                                                : platform::MessageIcon::kNone;
    EXPECT_EQ(box.style.icon, icon);
  }
}

TEST_F(ElemxrayWindowTest, AMissingFileShowsItsErrorAndNothingElse) {
  std::string pattern = (fs::path(::testing::TempDir()) / "elemxray_window_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path directory = pattern;
  // Seven of the eight files are copied; la_data is left out.
  for (const char* name : {"an_data", "aw_data", "ka_data", "ma_data", "kab_data", "lab_data", "mab_data"})
    fs::copy_file(kDataDirectory / name, directory / name);
  StartIn(directory);
  // Hydrogen's L line would show only dashes, yet the lookup still needs LA_DATA. AW, KAB, LAB,
  // MAB and KA are read first and succeed, so LA is the file reported.
  automation::ClickButton(program->window(), 101);
  // A single box shows that the lookup stopped at the error and no information box followed.
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the file, LA_DATA,\n in the same directory\n in which ELEMXRAY95 program installed.");
  EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kNone);
  fs::remove_all(directory);
}

TEST_F(ElemxrayWindowTest, AboutVersionAndClose) {
  StartIn(kDataDirectory);
  platform::Window& w = program->window();
  // The boxes are recorded in the order of the clicks, so About is entry 0 and Version entry 1.
  automation::ClickButton(w, 194);
  automation::ClickButton(w, 195);
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "About");
  EXPECT_TRUE(automation::MessageBoxes()[0].text.starts_with(
      "    *** Periodic Table for X-ray Information ***\n\nPress a button with Atomic Symbol by mouse, or\n"));
  EXPECT_EQ(automation::MessageBoxes()[1].caption, "Version");
  EXPECT_TRUE(automation::MessageBoxes()[1].text.starts_with(
      "  Periodic Table\n          for\nX-ray Information\n\n    Version 1.10\n\n"));
  // Close comes last because it destroys the window that the other clicks need.
  automation::ClickButton(w, 193);
  EXPECT_TRUE(w.IsDestroyed());
}

}  // namespace
}  // namespace elemxray
