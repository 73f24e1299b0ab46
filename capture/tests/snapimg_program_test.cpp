// SNAPIMG's window, languages, help, start-up and exit, and the sizing of
// its image.
#include <fstream>

#include "capture/tests/snapimg_fixture.h"
#include "shell/platform/font.h"
#include "shell/platform/profile.h"
#include "shell/platform/system_metrics.h"

namespace snapimg::testing {
namespace {

using platform::MessageIcon;

TEST_F(SnapImgTest, TheCodePageChoosesTheLanguageAndTheWallpaperRule) {
  struct Case {
    const char* codepage;
    bool japanese, other, warned;
  };
  // 437 gives English and 932 Japanese. Any other page listed here gives English too, but with the
  // warning and without the Language command.
  constexpr Case kCases[] = {
      {"437", false, false, false},
      {"932", true, false, false},
      {"850", false, true, true},
      {"1252", false, true, true},
  };
  for (const Case& c : kCases) {
    // Drops the message boxes of the previous row, so that the count below is this program's own.
    automation::Reset();
    SetCodePage(c.codepage);
    SnapImgProgram& p = Start();
    EXPECT_EQ(p.state.japanese_ui, c.japanese) << c.codepage;
    EXPECT_EQ(p.state.other_codepage, c.other) << c.codepage;
    EXPECT_EQ(MenuEnabled(kLanguageCommand), !c.other) << c.codepage;
    ASSERT_EQ(automation::MessageBoxes().size(), c.warned ? 1u : 0u) << c.codepage;
    if (c.warned) {
      EXPECT_EQ(automation::MessageBoxes()[0].text, "Turn off Wallpaper before use, if using.");
      EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
      EXPECT_EQ(automation::MessageBoxes()[0].style.icon, MessageIcon::kWarning);
    }
    EXPECT_EQ(p.window().Caption(), "Capture");
    EXPECT_EQ(p.window().ClassName(), "Capture");
  }
}

TEST_F(SnapImgTest, WithoutACodePageTheJapaneseFontDecides) {
  // No code page is written here, so the installed fonts decide. With this one family alone there
  // is no Japanese font, and the program starts in English.
  platform::RestrictInstalledFontFamilies(std::vector<std::string>{"DejaVu Sans"});
  EXPECT_FALSE(Start().state.japanese_ui);
  // The restriction would otherwise outlast this test and change the language found by later ones
  // in the same process.
  platform::RestrictInstalledFontFamilies(std::nullopt);
}

TEST_F(SnapImgTest, InitialMenuStateAndItsRecomputationAtEveryOpening) {
  SetCodePage("437");
  Start();
  struct Item {
    int id;
    bool enabled;
  };
  const Item kInitial[] = {{kCaptureCommand, true},      {kSaveBmpCommand, false},  {kSaveIcon16Command, false},
                           {kSaveIcon256Command, false}, {kCopyCommand, false},     {kPasteCommand, false},
                           {kPrinterSetupCommand, true}, {kPrintZoomCommand, true}, {kPrintCommand, false},
                           {kAboutCommand, true},        {kHowToUseCommand, true},  {kVersionCommand, true},
                           {kLanguageCommand, true},     {kExitCommand, true}};
  // Asks the window directly, not through MenuEnabled, which would recompute the items and hide
  // the state set at the start.
  for (const Item& item : kInitial) EXPECT_EQ(program_->window().IsMenuItemEnabled(item.id), item.enabled) << item.id;
  // A bitmap on the clipboard enables Paste the next time the menu opens.
  platform::PutClipboardBitmap(platform::Surface(4, 4).View());
  EXPECT_TRUE(MenuEnabled(kPasteCommand));
  PastePicture(200, 100);
  for (int id : {kCopyCommand, kSaveBmpCommand, kPrintCommand}) EXPECT_TRUE(MenuEnabled(id)) << id;
  // At 200x100 the picture is not of icon size, so both icon commands stay disabled while the
  // other exports are enabled.
  EXPECT_FALSE(MenuEnabled(kSaveIcon16Command));
  EXPECT_FALSE(MenuEnabled(kSaveIcon256Command));
}

TEST_F(SnapImgTest, HelpBoxesInBothLanguages) {
  struct Case {
    const char* codepage;
    int command;
    const char* caption;
    const char* begins;
  };
  constexpr Case kCases[] = {
      {"437", kAboutCommand, "About", "               *** Image Capture ***\n\nPicture(s) inside Window(s)"},
      {"437", kHowToUseCommand, "How to Use", "           *******  COMMANDS  *******      \n\nCapture : Makes"},
      {"437", kVersionCommand, "Version", "Image Capture\n\n  Version 1.56\n\n"},
      {"932", kAboutCommand, "御案内", "          *** イメージ・キャプチャー ***\n\n"},
      {"932", kHowToUseCommand, "使い方", "       ******* メニュー・コマンド *******      \n\n"},
      {"932", kVersionCommand, "バージョン", "イメージ・キャプチャー\n\n        Version 1.56\n\n"},
  };
  // Each row starts a program of its own, since the language is settled by the code page at the
  // start.
  for (const Case& c : kCases) {
    automation::Reset();
    SetCodePage(c.codepage);
    Start();
    ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), c.command));
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.caption;
    const automation::MessageBoxRecord& box = automation::MessageBoxes()[0];
    EXPECT_EQ(box.caption, c.caption);
    // A search that may only match at position 0, so this asks whether the text begins with the
    // given words.
    EXPECT_EQ(box.text.rfind(c.begins, 0), 0u) << box.text;
    EXPECT_EQ(box.style.buttons, platform::MessageButtons::kOk);
  }
  EXPECT_NE(TextsFor(false).about_text.find("\n\nMay, 1995\n"), std::string::npos);
  EXPECT_NE(TextsFor(true).about_text.find("\n\n1995.05\n"), std::string::npos);
  EXPECT_TRUE(TextsFor(false).how_to_use_text.ends_with("are turned off during operation.\n"));
}

TEST_F(SnapImgTest, LanguageDialogSwitchesTheMenuAndItsOwnLanguage) {
  SetCodePage("437");
  Start();
  // Registered before the command, because the dialog runs to its end within it. 116 is English
  // and 117 Japanese, as in kLanguageControls.
  automation::OnDialog("LANGSELECT_DLG", [](automation::DialogDriver& d) {
    EXPECT_TRUE(d.IsChecked(116));
    d.Click(117);
    d.Click(1);
  });
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kLanguageCommand));
  EXPECT_TRUE(program_->state.japanese_ui);
  // Now the Japanese dialog; a click takes effect at once, Cancel keeps it.
  automation::OnDialog("LANGSELECT_DLG_J", [](automation::DialogDriver& d) {
    EXPECT_TRUE(d.IsChecked(117));
    d.Click(116);
    d.Click(2);
  });
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kLanguageCommand));
  EXPECT_FALSE(program_->state.japanese_ui);
  // The second record proves that the dialog itself came up in the language chosen in the first
  // one.
  ASSERT_EQ(automation::Dialogs().size(), 2u);
  EXPECT_EQ(automation::Dialogs()[1].name, "LANGSELECT_DLG_J");
  // The menu of the new language answers.
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kVersionCommand));
  EXPECT_EQ(automation::MessageBoxes().back().caption, "Version");
  // A dialog that cannot be shown, in Japanese.
  program_->state.japanese_ui = true;
  // The failure is tied to the dialog's name, so it must name the Japanese one, which the state
  // set above selects.
  automation::FailNextDialog("LANGSELECT_DLG_J");
  program_->window().SendCommand(kLanguageCommand);
  EXPECT_EQ(automation::MessageBoxes().back().text, "ダイアログを表示できません");
  EXPECT_EQ(automation::MessageBoxes().back().caption, "システム・エラー");
  EXPECT_EQ(automation::MessageBoxes().back().style.modality, platform::Modality::kSystem);
}

TEST_F(SnapImgTest, ScreenSaverAndBitmapWallpaperAreOffWhileItRunsAndBackAtExit) {
  SetCodePage("437");
  // Both settings must stand before Start, which is where the program looks at them and turns them
  // off.
  screen_saver_active_ = true;
  platform::WriteProfileString("Desktop", "Wallpaper", "C:\\WINDOWS\\ARCHES.BMP");
  Start();
  // Exactly one switch so far, to off.
  EXPECT_EQ(screen_saver_switches_, std::vector<bool>{false});
  EXPECT_EQ(platform::GetProfileString("Desktop", "Wallpaper", "", 257), "(None)");
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kExitCommand));
  EXPECT_TRUE(program_->window().IsDestroyed());
  // Leaving adds a single switch back to on, and the wallpaper's full path returns unchanged.
  EXPECT_EQ(screen_saver_switches_, (std::vector<bool>{false, true}));
  EXPECT_EQ(platform::GetProfileString("Desktop", "Wallpaper", "", 257), "C:\\WINDOWS\\ARCHES.BMP");
}

TEST_F(SnapImgTest, AWallpaperThatIsNoBitmapIsLeftAlone) {
  SetCodePage("932");
  // The value does not end in .bmp, so it is not taken for a bitmap and stays as it is.
  platform::WriteProfileString("Desktop", "Wallpaper", "pattern");
  Start();
  EXPECT_FALSE(program_->state.wallpaper_was_on);
  EXPECT_EQ(platform::GetProfileString("Desktop", "Wallpaper", "", 257), "pattern");
  // In Japanese, none is "(なし)".
  platform::WriteProfileString("Desktop", "Wallpaper", "c:\\win\\tiles.bmp");
  // Ends the first program before the second is built; Start alone would build the new one while
  // the old still lived. The path in small letters also shows that .bmp counts as well as .BMP.
  program_.reset();
  Start();
  EXPECT_EQ(platform::GetProfileString("Desktop", "Wallpaper", "", 257), "(なし)");
}

TEST_F(SnapImgTest, CaptureWithoutAnX11DisplaySaysSoAndStaysOutOfCaptureMode) {
  SetCodePage("437");
  Start();
  // The automated platform is offscreen, so there is no X11 display to capture from.
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kCaptureCommand));
  EXPECT_FALSE(program_->state.capture_mode);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "The screen cannot be captured: no X11 display.");
  // The refusal comes before the window is put out of the way, so the user still sees it.
  EXPECT_FALSE(program_->window().IsMinimized());
}

TEST_F(SnapImgTest, ResizingKeepsTheAspectRatioAndNamesTheSize) {
  SetCodePage("437");
  Start();
  PastePicture(200, 100);
  EXPECT_EQ(program_->window().Caption(), "200x100 Bitmap");
  EXPECT_EQ(program_->state.displayed, (platform::Size{200, 100}));
  EXPECT_EQ(program_->window().ClientRect(), (platform::Rect{0, 0, 200, 100}));
  // The user widens the client by 100 pixels: the height follows.
  const platform::Rect w = program_->window().WindowRect();
  // Only the width changes, from 200 to 300, so it leads: 300 * 100 / 200 = 150 for the height.
  // The window is then fitted to that, as the client rectangle below shows.
  program_->window().MoveTo({w.left, w.top, w.right + 100, w.bottom});
  platform::ProcessPendingEvents();
  EXPECT_EQ(program_->state.displayed, (platform::Size{300, 150}));
  EXPECT_EQ(program_->window().ClientRect(), (platform::Rect{0, 0, 300, 150}));
  EXPECT_EQ(program_->window().Caption(), "300x150 Bitmap");
  program_->window().Update();
  // The last pixel of the enlarged client is blue, so the picture was stretched over all of it.
  // The black pixel is still in the corner.
  EXPECT_EQ(program_->window().ClientSurface().GetPixel({299, 149}), platform::Rgb(0, 0, 255));
  EXPECT_EQ(program_->window().ClientSurface().GetPixel({0, 0}), platform::kBlack);
  // Minimising gives an empty client, which is not fitted.
  program_->OnSize(program_->window(), {0, 0}, false);
  // With nothing to fit, the former size is kept, ready for when the window is restored.
  EXPECT_EQ(program_->state.displayed, (platform::Size{300, 150}));
}

TEST_F(SnapImgTest, ASmallImageIsShownAtItsSizeInAWindowHeldAtTheMinimumWidth) {
  SetCodePage("437");
  Start();
  PastePicture(10, 10);
  const int mcw = SnapImgProgram::MinClientWidth();
  // The window cannot be made as narrow as the image, so the client is wider than the displayed
  // size checked next.
  EXPECT_EQ(program_->window().ClientRect().Width(), mcw);
  EXPECT_EQ(program_->state.displayed, (platform::Size{10, 10}));
  EXPECT_EQ(program_->window().Caption(), "10x10 Bitmap");
  // A resize at the minimum width keeps the image's own width.
  program_->OnSize(program_->window(), {mcw, 10}, false);
  EXPECT_EQ(program_->state.displayed, (platform::Size{10, 10}));
  EXPECT_EQ(program_->window().Caption(), "10x10 Bitmap");
}

TEST_F(SnapImgTest, TheColourTestChoosesTheIconCommand) {
  SetCodePage("437");
  Start();
  // 128 and 0 are standard levels, so this is a 16-colour icon. The 100 of the next picture is
  // not, and the choice turns to the other command.
  PastePicture(32, 32, platform::Rgb(128, 0, 128));
  EXPECT_TRUE(program_->state.icon_sized);
  EXPECT_TRUE(MenuEnabled(kSaveIcon16Command));
  EXPECT_FALSE(MenuEnabled(kSaveIcon256Command));
  PastePicture(32, 32, platform::Rgb(100, 0, 128));
  EXPECT_FALSE(MenuEnabled(kSaveIcon16Command));
  EXPECT_TRUE(MenuEnabled(kSaveIcon256Command));
  // One pixel too wide for an icon: both commands are off, whatever the colours are.
  PastePicture(33, 32, platform::Rgb(100, 0, 128));
  EXPECT_FALSE(MenuEnabled(kSaveIcon16Command));
  EXPECT_FALSE(MenuEnabled(kSaveIcon256Command));
}

}  // namespace
}  // namespace snapimg::testing
