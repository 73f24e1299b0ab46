// The demonstration program driven as a user drives it.
#include <gtest/gtest.h>

#include "shell/platform/automation.h"
#include "shell/platform/demo/demo_program.h"
#include "shell/platform/surface.h"

namespace platform_demo {
namespace {

using platform::automation::DialogDriver;

TEST(Demo, BadValueIsRefusedTheDialogReopensAndEscapeStopsTheDrawing) {
  platform::automation::Start();
  platform::automation::Reset();
  DemoProgram program;
  ASSERT_TRUE(program.Start());

  // Both scripts are queued before the menu choice because the dialog runs inside ChooseMenuItem.
  // They are used in turn, the first for the opening and the second for the reopening after the
  // refusal.
  platform::automation::OnDialog("DEMO_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kLinesField), "100");
    d.Type(kLinesField, "900");  // "9", "90" pass, "900" is refused
  });
  platform::automation::OnDialog("DEMO_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kLinesField), "100") << "the text from before the dialog opened is back";
    d.Type(kLinesField, "50");
    d.Click(kOkButton);
  });
  ASSERT_TRUE(platform::automation::ChooseMenuItem(program.window(), kSettings));
  // One box for three keystrokes: the shorter values on the way to 900 gave no warning.
  ASSERT_EQ(platform::automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::automation::MessageBoxes()[0].caption, "WARNING");
  EXPECT_EQ(program.lines, 50);

  // With one poll for each line, Escape at the twentieth poll stops the run at 20 of the 50 lines.
  platform::automation::PressEscapeAtPoll(20);
  ASSERT_TRUE(platform::automation::ChooseMenuItem(program.window(), kDraw));
  EXPECT_TRUE(program.interrupted);
  EXPECT_EQ(program.lines_drawn, 20);

  const platform::Surface& client = program.window().ClientSurface();
  int coloured = 0;
  // Counts the pixels without any green, which leaves out white ones.
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x) coloured += platform::GreenOf(client.GetPixel({x, y})) == 0;
  EXPECT_GT(coloured, 500) << "the lines were drawn into the window";

  platform::automation::ChooseMenuItem(program.window(), kExit);
  EXPECT_TRUE(program.window().IsDestroyed());
}

}  // namespace
}  // namespace platform_demo
