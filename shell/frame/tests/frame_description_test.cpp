// The frame built from a description unlike LAYERMC's uses that
// description's title, ids and texts; the frame suite runs on it.
#include "shell/frame/scale_dialog.h"
#include "shell/frame/tests/test_description.h"
#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/message_box.h"

namespace shell::testing {
namespace {

// Runs every parameterised test of the frame suite with this description; the parameter is a
// pointer, so the description must outlive the tests.
INSTANTIATE_TEST_SUITE_P(TestSimulator, FrameSuite, ::testing::Values(&TestDescription()));

using DescriptionTest = FrameTest;

TEST_F(DescriptionTest, TheWindowTakesTheDescriptionsTitleClassAndMenu) {
  // Records the ids the frame passes on to the program, in the order they arrive.
  struct Recorder : SimulatorProgram {
    std::vector<int> commands;
    void OnProgramCommand(SimulatorFrame&, int id) override { commands.push_back(id); }
  } program;
  StartFrame(TestDescription(), &program);
  EXPECT_EQ(frame_->window().Caption(), "Test Simulator (Frame Checks)");
  EXPECT_EQ(frame_->window().ClassName(), "TestSimulatorClass");
  EXPECT_TRUE(automation::ChooseMenuItem(frame_->window(), kGoCommand));
  EXPECT_FALSE(automation::ChooseMenuItem(frame_->window(), kGraphCommand));
  // LAYERMC's parameters command is no command of this frame.
  EXPECT_FALSE(automation::ChooseMenuItem(frame_->window(), 107));
  // Exactly one entry: the two refused choices must not have reached the program either.
  EXPECT_EQ(program.commands, std::vector<int>{kGoCommand});
}

// Each row opens the dialog from a known setting, may click one radio choice and then leaves by OK
// or by the system menu.
TEST_F(DescriptionTest, TheScaleDialogUsesTheDescriptionsIds) {
  StartFrame(TestDescription());
  const ScaleControls& ids = TestDescription().scale_controls;
  struct Case {
    const char* what;
    bool same_scale;
    int click;  // 0: none
    bool ok;    // false: closed from the system menu
    bool chosen, same_after;
  };
  // The return value and the setting are separate results. In the last row the dialog is closed
  // without OK, so ChooseScale returns false, yet same_scale has already gone from false to true
  // by the click.
  const Case kCases[] = {
      {"auto, then same", false, ids.same_scale, true, true, true},
      {"same, then auto", true, ids.auto_scale, true, true, false},
      {"same, kept", true, 0, true, true, true},
      {"closed", false, ids.same_scale, false, false, true},
  };
  for (const Case& c : kCases) {
    automation::Reset();
    bool same_scale = c.same_scale;
    // The script must be registered before ChooseScale opens the dialog. It first checks that
    // exactly the button matching the incoming setting is checked.
    automation::OnDialog("SCALECONTROL_DLG", [&](automation::DialogDriver& d) {
      EXPECT_EQ(d.IsChecked(ids.same_scale), c.same_scale) << c.what;
      EXPECT_EQ(d.IsChecked(ids.auto_scale), !c.same_scale) << c.what;
      if (c.click != 0) d.Click(c.click);
      c.ok ? d.Click(platform::kIdOk) : d.CloseFromSystemMenu();
    });
    EXPECT_EQ(ChooseScale(frame_->window(), ids, same_scale), c.chosen) << c.what;
    EXPECT_EQ(same_scale, c.same_after) << c.what;
  }
  automation::Reset();
  // A dialog that cannot be created counts as not chosen, and the user is told by one message box.
  automation::FailNextDialog("SCALECONTROL_DLG");
  bool same_scale = false;
  EXPECT_FALSE(ChooseScale(frame_->window(), ids, same_scale));
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "System Error");
}

}  // namespace
}  // namespace shell::testing
