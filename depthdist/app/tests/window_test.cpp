// DEPTHMC's own texts and ids in its frame description (the frame suite
// checks that the frame uses them), and the curves command that the first
// run enables.
#include "depthdist/app/tests/depthmc_fixture.h"
#include "shell/frame/testing/description_checks.h"
#include "shell/resources/bitmap_resources.h"

namespace depthmc::testing {
namespace {

using shell::testing::ExpectButtons;
using shell::testing::ExpectDialogIds;
using shell::testing::ExpectedButton;
using shell::testing::ExpectedHelp;
using shell::testing::ExpectedTool;
using shell::testing::ExpectHelp;
using shell::testing::ExpectTools;

TEST(DepthMcDescription, ButtonsAndHints) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  using enum shell::ButtonEnabled;
  // The second and third numbers are a button's left edge and width, and each button starts where
  // the one before ends: 16 + 32 = 48, 48 + 32 = 80, up to 208. The last has width 0 and is the
  // filler. Changing one width therefore moves every button to its right.
  constexpr ExpectedButton kButtons[] = {
      {128, 0, 16, "Gap", 0, kNever, ""},
      {129, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {130, 48, 32, "Print", 104, kWithPlot, "Print"},
      {131, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {132, 112, 32, "Specimen", 139, kAlways, "Specimen"},
      {133, 144, 32, "PRZ", 107, kAlways, "Parameters"},
      {134, 176, 32, "Fchi", 108, kWithPlot, "Phi(Ro*Z)"},
      {135, 208, 0, "Space", 0, kNever, ""},
  };
  ExpectButtons(d, kButtons);
  // The hint text begins 16 pixels past the filler's left edge at 208.
  EXPECT_EQ(d.hint_x, 224);
}

TEST(DepthMcDescription, TitlesToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  EXPECT_EQ(d.title, "Phi-Ro-Z Monte Carlo Simulation");
  EXPECT_EQ(d.class_name, "Phi-Ro-Z Monte Carlo Simulation");
  EXPECT_EQ(d.print_job_name, "Phi-Ro-Z MC Simulation");
  constexpr ExpectedTool kTools[] = {  // no composition calculator
      {109, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {110, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {111, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  ExpectTools(d, kTools);
  // Spaces and line breaks are part of the expected texts, so a change of layout in the
  // description has to be made here too.
  constexpr ExpectedHelp kHelp[] = {
      {112, "About", "        *** Phi-Ro-Z Monte Carlo Simulation ***\n\n",
       "\n Reort bugs and suggestions would be appreciated.\n\nSeptember, 1996\n"},
      {113, "How to Use", "                *******  COMMANDS  *******\n",
       "  *Phi(Ro*Z)       : Displays Phi(Ro*Z) and f(chi) graphs.\n"},
      {114, "Version", "        Phi-Ro-Z\nMonte Carlo Simulation\n\n       Version 1.59E\n\n", ""},
  };
  ExpectHelp(d, kHelp);
  // The ids expected in these tests form separate blocks: tools 109 to 111, help 112 to 114, print
  // zoom 115 to 118, buttons 128 to 135 and language 136 to 138. The specimen command is 139, and
  // the element buttons start right after it at 140.
  ExpectDialogIds(d, {.language_command = 136,
                      .english = 137,
                      .japanese = 138,
                      .print_zoom = {.scroll_bar = 115, .edit = 116, .ok = 117, .cancel = 118},
                      .scale = {}});  // no scale dialog
}

TEST(DepthMcDescription, EveryPictureIsThereAtItsSize) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  for (const shell::IconBarButton& b : d.buttons) {
    // A picture's name is the button's bitmap name plus one of these suffixes, for example
    // "PrintUp". Gap and Space need all three as well, although they are never enabled.
    for (const char* state : {"Up", "Dn", "In"}) {
      const auto picture = shell::LoadBitmapResource(d.resource_folder, b.bitmap + state);
      // The assertion has to come before the size checks, which dereference the optional.
      ASSERT_TRUE(picture.has_value()) << b.bitmap << state;
      EXPECT_EQ(picture->Width(), b.width == 0 ? 1280 : b.width) << b.bitmap;  // the filler is 1280 wide
      EXPECT_EQ(picture->Height(), 20) << b.bitmap;
    }
  }
  const auto startup = shell::LoadBitmapResource(d.resource_folder, "IBMP_1");
  ASSERT_TRUE(startup.has_value());
  EXPECT_EQ(startup->Width(), 244);
  EXPECT_EQ(startup->Height(), 205);
}

using WindowTest = DepthMcTest;

TEST_F(WindowTest, TheCurvesCommandIsGreyUntilTheFirstRun) {
  Start();
  // ChooseMenuItem returns false for a disabled item, which is how the grey state is seen before a
  // run.
  EXPECT_FALSE(automation::ChooseMenuItem(window(), kPhiChiCommand));
  RunDefaults();
  EXPECT_TRUE(frame_->plot_exists);
  // Checked apart from the choice below, so a failure tells whether the item stayed grey or
  // choosing it failed.
  EXPECT_TRUE(window().IsMenuItemEnabled(kPhiChiCommand));
  EXPECT_TRUE(automation::ChooseMenuItem(window(), kPhiChiCommand));
}

}  // namespace
}  // namespace depthmc::testing
