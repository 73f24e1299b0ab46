// The Tools, the language choice and the Help boxes of a description.
#include "shell/frame/testing/frame_fixture.h"
#include "shell/frame/language.h"
#include "shell/platform/font.h"
#include "shell/platform/launch.h"
#include "shell/platform/profile.h"

namespace shell::testing {
namespace {



// With no tool reachable through PATH, each tool's menu command must still make one launch attempt
// under its own file name, then show exactly one stop box carrying that tool's failure message.
TEST_P(FrameSuite, AToolThatCannotBeStartedSaysWhichOne) {
  // No directory on the search path holds the tools.
  env_.Set("PATH", dir_.string());
  StartFrame();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(description().tools.empty());
  for (const ToolLaunch& tool : description().tools) {
    // The counts of 1 below are per tool, so records of the previous tool must not remain.
    automation::Reset();
    automation::RecordLaunches(true);
    ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), tool.command)) << tool.file_name;
    ASSERT_EQ(automation::Launches().size(), 1u) << tool.file_name;
    EXPECT_EQ(automation::Launches()[0].file_name, tool.file_name);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << tool.file_name;
    EXPECT_EQ(automation::MessageBoxes()[0].text, tool.failure_message);
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kStop);
  }
}

TEST_P(FrameSuite, HelpBoxesShowTheirTexts) {
  StartFrame();
  ASSERT_FALSE(description().help.empty());
  for (const HelpBox& help : description().help) {
    automation::Reset();
    // Set beforehand, so that finding it false after the box shows that the command cleared it.
    frame_->repaint_suppressed = true;
    ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), help.command)) << help.caption;
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << help.caption;
    const automation::MessageBoxRecord& box = automation::MessageBoxes()[0];
    EXPECT_EQ(box.caption, help.caption);
    EXPECT_EQ(box.style.buttons, platform::MessageButtons::kOk) << help.caption;
    EXPECT_EQ(box.text, help.text);
    EXPECT_FALSE(frame_->repaint_suppressed) << help.caption;
  }
}

// The flag is read inside the dialog right after the click, before OK or closing, and again once
// the dialog is gone. Closing from the system menu therefore keeps the clicked language; it does
// not act as a cancel.
TEST_P(FrameSuite, LanguageDialogSetsTheFlagAtEveryClick) {
  const int kEnglish = description().language_controls.english;
  const int kJapanese = description().language_controls.japanese;
  constexpr int kOk = 1;
  struct Case {
    const char* what;
    bool start;
    int click;
    bool ok;  // false: closed from the system menu
    bool japanese;
  };
  // Each case starts from the language opposite to the button it clicks, so the expected value can
  // only come from the click.
  const Case kCases[] = {
      {"Japanese, OK", false, kJapanese, true, true},
      {"English, OK", true, kEnglish, true, false},
      {"Japanese, closed", false, kJapanese, false, true},
      {"English, closed", true, kEnglish, false, false},
  };
  StartFrame();
  for (const Case& c : kCases) {
    automation::Reset();
    frame_->japanese_ui = c.start;
    // Registered before the menu command that opens the dialog, because it drives the dialog while
    // that is open.
    automation::OnDialog("LANGSELECT_DLG", [&](automation::DialogDriver& d) {
      EXPECT_EQ(d.IsChecked(kJapanese), c.start) << c.what;
      EXPECT_EQ(d.IsChecked(kEnglish), !c.start) << c.what;
      d.Click(c.click);
      EXPECT_EQ(frame_->japanese_ui, c.japanese) << c.what;
      if (c.ok) {
        d.Click(kOk);
      } else {
        d.CloseFromSystemMenu();
      }
    });
    automation::ChooseMenuItem(frame_->window(), description().language_command);
    // Had no dialog opened, the checks in the handler would have been skipped silently; this count
    // catches that.
    ASSERT_EQ(automation::Dialogs().size(), 1u) << c.what;
    EXPECT_EQ(frame_->japanese_ui, c.japanese) << c.what;
  }
}

TEST_P(FrameSuite, TheCodePageDecidesTheLanguageAtStart) {
  struct Case {
    const char* what;
    const char* codepage;  // in system.ini; nullptr for none
    const char* lang;
    bool japanese;
  };
  // The last two cases set the code page against the locale: 437 under ja_JP.UTF-8 gives false, so
  // a configured code page wins and LANG decides only without one.
  constexpr Case kCases[] = {
      {"Western locale", nullptr, "C", false},
      {"Japanese locale", nullptr, "ja_JP.UTF-8", true},
      {"932 configured", "932", "C", true},
      {"437 configured", "437", "ja_JP.UTF-8", false},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove_all(dir_ / "config");
    if (c.codepage != nullptr) {
      ASSERT_TRUE(platform::WritePrivateProfileString("boot.description", "codepage", c.codepage, "system.ini"));
    }
    env_.Set("LANG", c.lang);
    EXPECT_EQ(shell::DetectJapaneseSystem(), c.japanese) << c.what;
  }
  env_.Set("LANG", "ja_JP.UTF-8");
  // The last case left 437 configured, which would override the Japanese LANG at the frame's
  // start.
  std::filesystem::remove_all(dir_ / "config");
  StartFrame();
  EXPECT_TRUE(frame_->japanese_ui);
}

}  // namespace
}  // namespace shell::testing
