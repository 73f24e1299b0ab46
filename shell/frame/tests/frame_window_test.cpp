// The main window of a description: start-up picture, hints, menu greying,
// clean-up.
#include <algorithm>
#include <string>
#include <vector>

#include "shell/frame/testing/frame_fixture.h"
#include "shell/image/standard_palette.h"
#include "shell/platform/application.h"
#include "shell/platform/font.h"
#include "shell/resources/bitmap_resources.h"

namespace shell::testing {
namespace {



// A button of any other kind stays off even when a plot exists.
bool EnabledByItsRule(const IconBarButton& button, bool plot) {
  return button.enabled == ButtonEnabled::kAlways || (button.enabled == ButtonEnabled::kWithPlot && plot);
}

// The commands of the menu that its template greys.
void CollectGrey(const std::vector<platform::MenuItem>& items, std::vector<int>& grey) {
  // Popups are searched at every depth, whether or not they are grey themselves, and only the ids
  // of greyed commands are collected. Separators add nothing.
  for (const platform::MenuItem& item : items) {
    if (item.kind == platform::MenuItem::Kind::kPopup) CollectGrey(item.items, grey);
    if (item.kind == platform::MenuItem::Kind::kCommand && item.grayed) grey.push_back(item.id);
  }
}

// The program's icon on its window: what the window manager shows in the
// title bar and the task switcher, and what message boxes and dialogs take.
TEST_P(FrameSuite, TheWindowCarriesTheProgramsIcon) {
  // The expected pixels come straight from the resource, so the test holds for any description.
  // The icon must be at least 17 by 25 pixels to contain the three sample points.
  const auto icon = LoadBitmapResource(description().resource_folder, "ICON_1");
  ASSERT_TRUE(icon.has_value());
  StartFrame();
  for (const platform::Point p : {platform::Point{0, 0}, platform::Point{16, 16}, platform::Point{8, 24}})
    EXPECT_EQ(platform::automation::WindowIconPixel(frame_->window(), p), icon->GetPixel(p)) << p.x << "," << p.y;
}

// Each axis is placed by itself: centred when the client is at least 2 pixels larger than the
// picture, otherwise at 0.
TEST_P(FrameSuite, StartUpPictureIsCentredOrKeptToTheCornerOfASmallClient) {
  const auto picture = LoadBitmapResource(description().resource_folder, "IBMP_1");
  ASSERT_TRUE(picture.has_value());
  const int w = picture->Width(), h = picture->Height();
  StartFrame();
  struct Case {
    int width, height;
    platform::Point at;
  };
  // Halves are rounded down before subtracting. A 253 by 221 picture in a 640 by 480 client lies
  // at 320 - 126 = 194 and 240 - 110 = 130. One pixel of spare room would also give 127 - 126 = 1
  // by that formula, so the third row shows that the corner rule wins there.
  const Case kCases[] = {
      {640, 480, {320 - w / 2, 240 - h / 2}},
      {w + 2, h + 2, {(w + 2) / 2 - w / 2, (h + 2) / 2 - h / 2}},  // from 2 pixels more, centred
      {w + 1, h + 1, {0, 0}},
      {w, 480, {0, 240 - h / 2}},
      {w - 50, h - 70, {0, 0}},
  };
  for (const Case& c : kCases) {
    SetClientSize(c.width, c.height);
    const platform::Surface& client = frame_->window().ClientSurface();
    for (const platform::Point p : {platform::Point{0, 0}, platform::Point{w / 2, h / 2}, platform::Point{40, h - 21}}) {
      const platform::Point on_client{c.at.x + p.x, c.at.y + p.y};
      // In a client smaller than the picture some sample points are cut off and have no pixel to
      // compare: with h - 70 rows, the point in row h - 21 is skipped.
      if (on_client.x >= c.width || on_client.y >= c.height) continue;
      EXPECT_EQ(client.GetPixel(on_client), picture->GetPixel(p))
          << c.width << "x" << c.height << " at " << p.x << "," << p.y;
    }
  }
  EXPECT_FALSE(frame_->plot_exists);
}

// Walks the edges of each button with and without a plot. Rows 10 and 21 are inside and rows 1 and
// 22 outside, and both the first and the last column count as inside.
TEST_P(FrameSuite, HintsNameTheButtonUnderTheMouse) {
  StartFrame();
  for (const bool plot : {false, true}) {
    frame_->plot_exists = plot;
    for (const IconBarButton& b : description().buttons) {
      // An entry without a positive width has no column the mouse could be placed on.
      if (b.width <= 0) continue;
      // A disabled button gives no hint, so the expected text depends on the plot flag as well as
      // on the button.
      const std::string shown = EnabledByItsRule(b, plot) ? b.hint : "";
      const struct {
        platform::Point mouse;
        std::string shown;
      } kCases[] = {
          {{b.x, 10}, shown}, {{b.x + b.width - 1, 10}, shown}, {{b.x, 21}, shown}, {{b.x, 1}, ""}, {{b.x, 22}, ""},
      };
      for (const auto& c : kCases) {
        automation::MoveMouse(frame_->window(), c.mouse);
        EXPECT_EQ(frame_->icon_bar().hint().shown, c.shown) << plot << " " << c.mouse.x << "," << c.mouse.y;
      }
    }
    // Moving into the client area must clear the hint before the next button is tried.
    automation::MoveMouse(frame_->window(), {300, 200});
    EXPECT_EQ(frame_->icon_bar().hint().shown, "");
  }
}

// Taking the hint off the bar clears what is shown, but the erased text is remembered and the
// frame's hint_text stays as it was.
TEST_P(FrameSuite, LeavingAButtonErasesItsHintAndKeepsItsText) {
  // An always enabled button is needed because no plot exists here and other buttons would show no
  // hint.
  const auto always = std::ranges::find(description().buttons, ButtonEnabled::kAlways, &IconBarButton::enabled);
  ASSERT_NE(always, description().buttons.end());
  const platform::Point on_it{always->x + 8, 10};
  StartFrame();
  automation::MoveMouse(frame_->window(), on_it);
  automation::MoveMouse(frame_->window(), {300, 200});
  EXPECT_EQ(frame_->icon_bar().hint().erased, always->hint);
  EXPECT_EQ(frame_->icon_bar().hint().shown, "");
  EXPECT_EQ(frame_->hint_text, always->hint);
  EXPECT_FALSE(frame_->icon_bar().hint().japanese);
  // The language flag is picked up when a hint is shown, so the mouse has to enter the button
  // again after the change.
  frame_->japanese_ui = true;
  automation::MoveMouse(frame_->window(), on_it);
  EXPECT_TRUE(frame_->icon_bar().hint().japanese);
}

// Tries the same commands and buttons twice, before and after a plot is drawn, and compares both
// with the expected state.
TEST_P(FrameSuite, ImageCommandsAreGreyAndTheirButtonsOffUntilAPlotExists) {
  StartFrame();
  platform::Window& w = frame_->window();
  platform::Window& bar = frame_->icon_bar().window();
  std::vector<int> grey;
  CollectGrey(description().menu.popups, grey);
  struct Item {
    int id;
    bool before, after;
  };
  // The print zoom command is the exception among the image commands: it can be chosen before a
  // plot exists.
  std::vector<Item> items = {
      {kSaveAsCommand, false, true}, {kPrintCommand, false, true}, {kCopyCommand, false, true},
      {kPrintZoomCommand, true, true},
  };
  // Commands greyed by the template wait for the program, not for a plot;
  // the always-grey ones are greyed again at every opening of the menu.
  for (const int id : grey) items.push_back({id, false, false});
  // An id that is also greyed by the template is in the list twice, with the same expectation both
  // times.
  for (const int id : description().always_grey_commands) items.push_back({id, false, false});
  for (const Item& item : items) EXPECT_EQ(automation::ChooseMenuItem(w, item.id), item.before) << item.id;
  for (const IconBarButton& b : description().buttons)
    EXPECT_EQ(bar.IsControlEnabled(b.id), b.enabled == ButtonEnabled::kAlways) << b.id;

  // Drawing is the only change between the two rounds, so any difference in state comes from the
  // plot.
  DrawStripes(40);
  automation::Reset();
  for (const Item& item : items) EXPECT_EQ(automation::ChooseMenuItem(w, item.id), item.after) << item.id;
  // With a plot, the buttons that wait for one join the always enabled ones; only the kNever
  // buttons remain off.
  for (const IconBarButton& b : description().buttons)
    EXPECT_EQ(bar.IsControlEnabled(b.id), b.enabled != ButtonEnabled::kNever) << b.id;
}

TEST_P(FrameSuite, HighlightingAMenuItemSuppressesOneRepaintButThePlotComesBack) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  // The handler is called directly, which sets the flag without opening a menu.
  frame_->OnMenuSelect(frame_->window(), kSaveAsCommand);
  ASSERT_TRUE(frame_->repaint_suppressed);
  frame_->window().Invalidate(true);
  frame_->window().Update();  // suppressed: erased, asks to be painted again
  EXPECT_FALSE(frame_->repaint_suppressed);
  // No new Invalidate is made: the suppressed paint left the window still due for painting, and
  // this second Update has to bring the plot back.
  frame_->window().Update();
  EXPECT_EQ(frame_->window().ClientSurface().GetPixel({45, 300}), kStandardPalette[1]);
}

// The hint is written inside the bar's filler: its picture's bottom border
// (the last two rows) stays whole under the text, in either font.
TEST_P(FrameSuite, AHintLeavesTheBottomBorderOfTheBarWhole) {
  // Finds the bar entry whose columns contain hint_x, since the hint is drawn over that entry's
  // picture. An entry without a positive width is taken to reach to the right without end.
  const auto holder = std::ranges::find_if(description().buttons, [&](const IconBarButton& b) {
    return description().hint_x >= b.x && (b.width <= 0 || description().hint_x < b.x + b.width);
  });
  ASSERT_NE(holder, description().buttons.end());
  const auto picture = LoadBitmapResource(description().resource_folder, holder->bitmap + "In");
  ASSERT_TRUE(picture.has_value());
  StartFrame();
  // With a plot, the buttons that depend on one show their hints too. A button that is never
  // enabled must have no hint text or no width, or the check of the shown hint below fails.
  frame_->plot_exists = true;
  for (const bool japanese : {false, true}) {
    frame_->japanese_ui = japanese;
    for (const IconBarButton& b : description().buttons) {
      if (b.hint.empty() || b.width <= 0) continue;
      automation::MoveMouse(frame_->window(), {b.x + 1, 10});
      ASSERT_EQ(frame_->icon_bar().hint().shown, b.hint);
      // Lets pending painting finish before pixels are read from the control.
      platform::ProcessPendingEvents();
      // Control and picture pixels count from the holder's left edge, hence the subtraction. With
      // hint_x 20 to the right of that edge and a text 60 wide, columns 20 to 87 are compared, 8
      // of them beyond the text.
      const int left = description().hint_x - holder->x;
      for (int x = left; x < left + platform::TextExtent(b.hint).width + 8; ++x)
        for (const int y : {picture->Height() - 2, picture->Height() - 1})
          EXPECT_EQ(automation::ControlPixel(frame_->icon_bar().window(), holder->id, {x, y}),
                    picture->GetPixel({x, y}))
              << b.hint << " " << japanese << " at " << x << "," << y;
    }
  }
}

// Starting the frame switches an active screen saver off, and the end switches it on again. The
// exit command, a second Destroy and the frame's destruction each could trigger the clean-up, yet
// the list may gain only a single true.
TEST_P(FrameSuite, CleanUpRunsOnceAndRestoresTheScreenSaver) {
  screen_saver_active_ = true;
  StartFrame();
  EXPECT_TRUE(frame_->screensaver_was_active);
  EXPECT_EQ(screen_saver_switches_, std::vector<bool>{false});
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kExitCommand));
  EXPECT_TRUE(frame_->window().IsDestroyed());
  frame_->window().Destroy();
  frame_.reset();
  EXPECT_EQ(screen_saver_switches_, (std::vector<bool>{false, true}));
}

// When the saver was off at the start, neither starting nor closing may switch it, so the list of
// switches stays empty.
TEST_P(FrameSuite, AnInactiveScreenSaverIsLeftAlone) {
  StartFrame();
  EXPECT_FALSE(frame_->screensaver_was_active);
  frame_->window().Close();
  frame_.reset();
  EXPECT_TRUE(screen_saver_switches_.empty());
}

TEST_P(FrameSuite, TheProgramsButtonsAndMenuItemsSendTheirCommandsToTheProgram) {
  struct Recorder : SimulatorProgram {
    std::vector<int> commands;
    void OnProgramCommand(SimulatorFrame&, int id) override { commands.push_back(id); }
  } program;
  // The program is declared before the frame and so is destroyed after it, which keeps the pointer
  // passed here valid for the frame's whole life.
  SimulatorFrame frame(description(), &program, {[] { return false; }, [](bool) { return true; }});
  ASSERT_TRUE(frame.Create());
  std::vector<int> expected;
  for (const IconBarButton& b : description().buttons) {
    // No plot is drawn here, so only the always enabled buttons can be expected to send anything.
    if (b.enabled != ButtonEnabled::kAlways) continue;
    automation::ClickButton(frame.icon_bar().window(), b.id);
    automation::ChooseMenuItem(frame.window(), b.command);
    // The button and the menu item must each deliver the command once, so every button adds its id
    // twice in a row.
    expected.insert(expected.end(), {b.command, b.command});
  }
  // Without this, a description with no always enabled button would pass by comparing two empty
  // lists.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(program.commands, expected);
}

}  // namespace
}  // namespace shell::testing

