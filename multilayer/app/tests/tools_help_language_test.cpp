// LAYERMC's Tools, language choice and Help boxes.
#include "multilayer/app/tests/frame_fixture.h"
#include "shell/frame/language.h"
#include "shell/platform/font.h"
#include "shell/platform/launch.h"
#include "shell/platform/profile.h"

namespace layermc::testing {
namespace {

namespace automation = platform::automation;

using ToolsHelpLanguageTest = FrameTest;

// Every tool command must try one launch under the lower-case file name and, when that fails, show
// one stop box giving the name in capitals.
TEST_F(ToolsHelpLanguageTest, AToolThatCannotBeStartedSaysWhichOne) {
  struct Case {
    int command;
    const char* file;
    const char* message;
  };
  constexpr Case kCases[] = {
      {110, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {111, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {112, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {113, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  // No directory on the search path holds the tools.
  env_.Set("PATH", dir_.string());
  StartFrame();
  for (const Case& c : kCases) {
    automation::Reset();
    // Turned on after Reset and before the menu command, so this case's launch attempt is
    // recorded.
    automation::RecordLaunches(true);
    ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), c.command)) << c.file;
    // Asserted rather than expected, because the next check reads element 0. A single record also
    // shows that a failed start is not tried again under another name.
    ASSERT_EQ(automation::Launches().size(), 1u) << c.file;
    EXPECT_EQ(automation::Launches()[0].file_name, c.file);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.file;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message);
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kStop);
  }
}

TEST_F(ToolsHelpLanguageTest, HelpBoxesShowTheirTexts) {
  struct Case {
    int command;
    const char* caption;
    const char* first_line;
    const char* also;
    // Only the "How to Use" text ends in a line break; the flag pins that difference in both
    // directions.
    bool ends_with_line_break;
  };
  constexpr Case kCases[] = {
      {114, "About", "  *** Monte Carlo Simulation (Bulk with Thin Films) ***\n", "\nMay, 1997\n", false},
      {115, "How to Use", "                *******  COMMANDS  *******\n",
       "  *MS Windows        : Selects MS Windows in use.\n", true},
      {116, "Version", "  Monte Carlo Simulation\n", "\n        Version 1.11\n\n", false},
  };
  StartFrame();
  for (const Case& c : kCases) {
    automation::Reset();
    // Set beforehand so that the last check of the loop means something: the command must clear
    // the flag itself, and a flag that was false all along would prove nothing.
    frame_->repaint_suppressed = true;
    automation::ChooseMenuItem(frame_->window(), c.command);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.caption;
    const automation::MessageBoxRecord& box = automation::MessageBoxes()[0];
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.style.buttons, platform::MessageButtons::kOk) << c.caption;
    // The expected line includes its line break, so extra words at the end of the first line would
    // fail as well.
    EXPECT_TRUE(box.text.starts_with(c.first_line)) << box.text;
    EXPECT_NE(box.text.find(c.also), std::string::npos) << box.text;
    EXPECT_EQ(box.text.ends_with('\n'), c.ends_with_line_break) << c.caption;
    EXPECT_FALSE(frame_->repaint_suppressed) << c.caption;
  }
}

// The choice takes effect at the click, not at OK. Closing from the system menu therefore keeps
// the new language instead of restoring the old one.
TEST_F(ToolsHelpLanguageTest, LanguageDialogSetsTheFlagAtEveryClick) {
  constexpr int kEnglish = 151, kJapanese = 152, kOk = 1;
  struct Case {
    const char* what;
    // The opposite of the language clicked in every case, so each click has to change the flag.
    bool start;
    int click;
    bool ok;  // false: closed from the system menu
    bool japanese;
  };
  constexpr Case kCases[] = {
      {"Japanese, OK", false, kJapanese, true, true},
      {"English, OK", true, kEnglish, true, false},
      {"Japanese, closed", false, kJapanese, false, true},
      {"English, closed", true, kEnglish, false, false},
  };
  StartFrame();
  for (const Case& c : kCases) {
    automation::Reset();
    frame_->japanese_ui = c.start;
    automation::OnDialog("LANGSELECT_DLG", [&](automation::DialogDriver& d) {
      // On opening, the buttons must mirror the current flag, with exactly one of the two checked.
      EXPECT_EQ(d.IsChecked(kJapanese), c.start) << c.what;
      EXPECT_EQ(d.IsChecked(kEnglish), !c.start) << c.what;
      d.Click(c.click);
      // Checked while the dialog is still open, which separates the effect of the click from that
      // of OK or closing; the check after the command shows that leaving did not alter it.
      EXPECT_EQ(frame_->japanese_ui, c.japanese) << c.what;
      if (c.ok) {
        d.Click(kOk);
      } else {
        d.CloseFromSystemMenu();
      }
    });
    automation::ChooseMenuItem(frame_->window(), 150);
    ASSERT_EQ(automation::Dialogs().size(), 1u) << c.what;
    EXPECT_EQ(frame_->japanese_ui, c.japanese) << c.what;
  }
}

// A configured code page outranks the locale: 932 gives Japanese even under "C", and 437 gives
// English even under ja_JP. LANG decides only when no code page is set.
TEST_F(ToolsHelpLanguageTest, TheCodePageDecidesTheLanguageAtStart) {
  struct Case {
    const char* what;
    const char* codepage;  // in system.ini; nullptr for none
    const char* lang;
    bool japanese;
  };
  constexpr Case kCases[] = {
      {"Western locale", nullptr, "C", false},
      {"Japanese locale", nullptr, "ja_JP.UTF-8", true},
      {"932 configured", "932", "C", true},
      {"437 configured", "437", "ja_JP.UTF-8", false},
  };
  for (const Case& c : kCases) {
    // Removes the system.ini of the case before, so a case without a code page really has none,
    // whatever the order of the table.
    std::filesystem::remove_all(dir_ / "config");
    if (c.codepage != nullptr) {
      ASSERT_TRUE(platform::WritePrivateProfileString("boot.description", "codepage", c.codepage, "system.ini"));
    }
    env_.Set("LANG", c.lang);
    EXPECT_EQ(shell::DetectJapaneseSystem(), c.japanese) << c.what;
  }
  env_.Set("LANG", "ja_JP.UTF-8");
  // The last case left 437 configured, which would override the Japanese locale and start the
  // frame in English.
  std::filesystem::remove_all(dir_ / "config");
  StartFrame();
  // Ties the detection to the frame: the flag must already be set once the frame has started, with
  // no language dialog opened.
  EXPECT_TRUE(frame_->japanese_ui);
}

}  // namespace
}  // namespace layermc::testing
