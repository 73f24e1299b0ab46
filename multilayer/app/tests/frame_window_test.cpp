// LAYERMC's main window: start-up picture, hints, menu greying, clean-up.
#include "multilayer/app/tests/frame_fixture.h"
#include "shell/resources/bitmap_resources.h"

namespace layermc::testing {
namespace {

namespace automation = platform::automation;

using FrameWindowTest = FrameTest;

TEST_F(FrameWindowTest, StartUpPictureIsCentredOrKeptToTheCornerOfASmallClient) {
  const auto picture = shell::LoadBitmapResource("layermc", "IBMP_1");
  ASSERT_TRUE(picture.has_value());
  StartFrame();
  struct Case {
    int width, height;
    platform::Point at;
  };
  // Each axis is decided on its own: a client of 253 by 480 keeps the picture at x = 0 but centres
  // it vertically at 130.
  constexpr Case kCases[] = {
      {640, 480, {194, 130}},
      {255, 223, {1, 1}},  // from 255 x 223 up, centred
      {254, 222, {0, 0}},
      {253, 480, {0, 130}},
      {200, 150, {0, 0}},
  };
  for (const Case& c : kCases) {
    SetClientSize(c.width, c.height);
    const platform::Surface& client = frame_->window().ClientSurface();
    for (const platform::Point p : {platform::Point{0, 0}, platform::Point{126, 110}, platform::Point{40, 200}}) {
      const platform::Point on_client{c.at.x + p.x, c.at.y + p.y};
      // Skips probes that a small client cuts off: in 200 by 150, the point (40, 200) lies below
      // the bottom edge.
      if (on_client.x >= c.width || on_client.y >= c.height) continue;
      EXPECT_EQ(client.GetPixel(on_client), picture->GetPixel(p)) << c.width << "x" << c.height << " at " << p.x << "," << p.y;
    }
  }
  // The start-up picture does not count as a plot, so the image commands stay off.
  EXPECT_FALSE(frame_->plot_exists);
}

TEST_F(FrameWindowTest, HintsNameTheButtonUnderTheMouse) {
  struct Case {
    bool plot;
    platform::Point mouse;
    const char* shown;
  };
  // Without a plot only the Parameters button answers. With one, the buttons are 32 pixels wide
  // from x = 16, so 47 is still Save As and 48 is already Print. The rows at y = 1 and y = 22 lie
  // just outside the buttons, y = 21 just inside.
  constexpr Case kCases[] = {
      {false, {20, 10}, ""},  {false, {120, 10}, "Parameters"}, {false, {50, 10}, ""},
      {false, {90, 10}, ""},  {false, {120, 1}, ""},            {false, {120, 21}, "Parameters"},
      {false, {120, 22}, ""}, {false, {150, 10}, ""},           {false, {8, 10}, ""},
      {true, {15, 10}, ""},   {true, {16, 10}, "Save As"},      {true, {47, 10}, "Save As"},
      {true, {48, 10}, "Print"}, {true, {79, 10}, "Print"},     {true, {80, 10}, "Copy"},
      {true, {111, 10}, "Copy"}, {true, {112, 10}, "Parameters"}, {true, {143, 10}, "Parameters"},
      {true, {144, 10}, ""},  {true, {300, 200}, ""},
  };
  StartFrame();
  for (const Case& c : kCases) {
    // Setting the flag is enough, since the next mouse move picks the hint by it; nothing has to
    // be drawn.
    frame_->plot_exists = c.plot;
    automation::MoveMouse(frame_->window(), c.mouse);
    EXPECT_EQ(frame_->icon_bar().hint().shown, c.shown) << c.plot << " " << c.mouse.x << "," << c.mouse.y;
  }
}

TEST_F(FrameWindowTest, LeavingAButtonErasesItsHintAndKeepsItsText) {
  StartFrame();
  automation::MoveMouse(frame_->window(), {120, 10});
  automation::MoveMouse(frame_->window(), {300, 200});
  EXPECT_EQ(frame_->icon_bar().hint().erased, "Parameters");
  EXPECT_EQ(frame_->icon_bar().hint().shown, "");
  // The frame's own hint_text outlives the erased hint.
  EXPECT_EQ(frame_->hint_text, "Parameters");
  EXPECT_FALSE(frame_->icon_bar().hint().japanese);
  frame_->japanese_ui = true;
  // The language is taken when a hint is shown, so the mouse has to enter the button again after
  // the switch.
  automation::MoveMouse(frame_->window(), {120, 10});
  EXPECT_TRUE(frame_->icon_bar().hint().japanese);
}

TEST_F(FrameWindowTest, ImageCommandsAreGreyAndTheirButtonsOffUntilAPlotExists) {
  StartFrame();
  platform::Window& w = frame_->window();
  struct Item {
    int id;
    bool before, after;
  };
  // The table and the two distributions stay grey even after the plot: DrawStripes only begins and
  // ends one, whereas RunSimulation's observer enables these three when an attempt starts.
  constexpr Item kItems[] = {
      {shell::kSaveAsCommand, false, true}, {shell::kPrintCommand, false, true}, {shell::kCopyCommand, false, true},
      {kParameterTableCommand, false, false}, {kSpatialDistributionCommand, false, false},
      {kEnergyDistributionCommand, false, false}, {kParametersCommand, true, true},
      {shell::kPrintZoomCommand, true, true},
  };
  for (const Item& item : kItems) EXPECT_EQ(automation::ChooseMenuItem(w, item.id), item.before) << item.id;
  for (const int button : {144, 145, 146, 147, 149}) EXPECT_FALSE(frame_->icon_bar().window().IsControlEnabled(button)) << button;
  EXPECT_TRUE(frame_->icon_bar().window().IsControlEnabled(148));

  DrawStripes(40);
  automation::Reset();
  for (const Item& item : kItems) EXPECT_EQ(automation::ChooseMenuItem(w, item.id), item.after) << item.id;
  for (const int button : {145, 146, 147, 148}) EXPECT_TRUE(frame_->icon_bar().window().IsControlEnabled(button)) << button;
  // These two are the spacers at the ends of the bar, which have no command and stay disabled with
  // a plot as well.
  for (const int button : {144, 149}) EXPECT_FALSE(frame_->icon_bar().window().IsControlEnabled(button)) << button;
}

TEST_F(FrameWindowTest, HighlightingAMenuItemSuppressesOneRepaintButThePlotComesBack) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  // Highlighting the item sets a flag that holds for one repaint. The first Update uses it up and
  // leaves the client erased, the second draws the plot again.
  frame_->OnMenuSelect(frame_->window(), shell::kSaveAsCommand);
  ASSERT_TRUE(frame_->repaint_suppressed);
  frame_->window().Invalidate(true);
  frame_->window().Update();  // suppressed: erased, asks to be painted again
  EXPECT_FALSE(frame_->repaint_suppressed);
  frame_->window().Update();
  // x = 45 lies in the second stripe of 40 pixels, hence colour 1.
  EXPECT_EQ(frame_->window().ClientSurface().GetPixel({45, 300}), shell::kStandardPalette[1]);
}

TEST_F(FrameWindowTest, CleanUpRunsOnceAndRestoresTheScreenSaver) {
  screen_saver_active_ = true;
  StartFrame();
  EXPECT_TRUE(frame_->screensaver_was_active);
  // Starting the frame has switched the active screen saver off, once.
  EXPECT_EQ(screen_saver_switches_, std::vector<bool>{false});
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kExitCommand));
  EXPECT_TRUE(frame_->window().IsDestroyed());
  // Destroying the window again and then releasing the frame must not repeat the clean-up: a
  // second pass would add another true to the list below.
  frame_->window().Destroy();
  frame_.reset();
  EXPECT_EQ(screen_saver_switches_, (std::vector<bool>{false, true}));
}

TEST_F(FrameWindowTest, AnInactiveScreenSaverIsLeftAlone) {
  StartFrame();
  EXPECT_FALSE(frame_->screensaver_was_active);
  frame_->window().Close();
  frame_.reset();
  // The list is checked after the frame is gone, so it covers start-up and clean-up: neither may
  // touch a saver that was not active.
  EXPECT_TRUE(screen_saver_switches_.empty());
}

TEST_F(FrameWindowTest, TheParametersButtonSendsItsCommandToTheProgram) {
  struct Recorder : shell::SimulatorProgram {
    std::vector<int> commands;
    void OnProgramCommand(shell::SimulatorFrame&, int id) override { commands.push_back(id); }
  } program;
  // Declared after the recorder, so the frame is destroyed first and its program pointer stays
  // valid throughout.
  shell::SimulatorFrame frame(LayerMcDescription(), &program, {[] { return false; }, [](bool) { return true; }});
  ASSERT_TRUE(frame.Create());
  automation::ClickButton(frame.icon_bar().window(), 148);
  automation::ChooseMenuItem(frame.window(), kParametersCommand);
  // The button and the menu item must arrive as the same command, which is why one id is expected
  // twice.
  EXPECT_EQ(program.commands, (std::vector<int>{kParametersCommand, kParametersCommand}));
}

}  // namespace
}  // namespace layermc::testing
