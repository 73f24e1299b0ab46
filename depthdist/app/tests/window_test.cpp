// DEPTHMC's own texts and ids in its frame description (the frame suite
// checks that the frame uses them), and the curves command that the first
// run enables.
#include "depthdist/app/tests/depthmc_fixture.h"
#include "shell/resources/bitmap_resources.h"

namespace depthmc::testing {
namespace {

TEST(DepthMcDescription, ButtonsAndHints) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  struct Button {
    int id, x, width;
    const char* bitmap;
    int command;
    shell::ButtonEnabled enabled;
    const char* hint;
  };
  using enum shell::ButtonEnabled;
  constexpr Button kButtons[] = {
      {128, 0, 16, "Gap", 0, kNever, ""},           {129, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {130, 48, 32, "Print", 104, kWithPlot, "Print"}, {131, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {132, 112, 32, "Specimen", 139, kAlways, "Specimen"}, {133, 144, 32, "PRZ", 107, kAlways, "Parameters"},
      {134, 176, 32, "Fchi", 108, kWithPlot, "Phi(Ro*Z)"},  {135, 208, 0, "Space", 0, kNever, ""},
  };
  ASSERT_EQ(d.buttons.size(), std::size(kButtons));
  for (std::size_t i = 0; i < d.buttons.size(); ++i) {
    const shell::IconBarButton& b = d.buttons[i];
    const Button& e = kButtons[i];
    EXPECT_EQ(b.id, e.id);
    EXPECT_EQ(b.x, e.x) << e.id;
    EXPECT_EQ(b.width, e.width) << e.id;
    EXPECT_EQ(b.bitmap, e.bitmap) << e.id;
    EXPECT_EQ(b.command, e.command) << e.id;
    EXPECT_EQ(b.enabled, e.enabled) << e.id;
    EXPECT_EQ(b.hint, e.hint) << e.id;
  }
  EXPECT_EQ(d.hint_x, 224);
}

TEST(DepthMcDescription, TitlesToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  EXPECT_EQ(d.title, "Phi-Ro-Z Monte Carlo Simulation");
  EXPECT_EQ(d.class_name, "Phi-Ro-Z Monte Carlo Simulation");
  EXPECT_EQ(d.print_job_name, "Phi-Ro-Z MC Simulation");
  ASSERT_EQ(d.tools.size(), 3u);  // no composition calculator
  EXPECT_EQ(d.tools[0].file_name, "elemxray2.exe");
  EXPECT_EQ(d.tools[0].failure_message, "Cannot execute ELEMXRAY2.EXE.");
  EXPECT_EQ(d.tools[1].command, 110);
  EXPECT_EQ(d.tools[1].file_name, "snapimg2.exe");
  EXPECT_EQ(d.tools[2].failure_message, "Cannot execute PICVIEW2.EXE.");
  EXPECT_EQ(d.language_command, 136);
  EXPECT_EQ(d.language_controls.english, 137);
  EXPECT_EQ(d.language_controls.japanese, 138);
  EXPECT_EQ(d.print_zoom_controls.edit, 116);
  EXPECT_EQ(d.print_zoom_controls.scroll_bar, 115);
  ASSERT_EQ(d.help.size(), 3u);
  EXPECT_EQ(d.help[0].command, 112);
  EXPECT_EQ(d.help[0].text.rfind("        *** Phi-Ro-Z Monte Carlo Simulation ***\n\n", 0), 0u);
  EXPECT_NE(d.help[0].text.find("\n Reort bugs and suggestions would be appreciated.\n\nSeptember, 1996\n"),
            std::string::npos);
  EXPECT_NE(d.help[1].text.find("  *Phi(Ro*Z)       : Displays Phi(Ro*Z) and f(chi) graphs.\n"), std::string::npos);
  EXPECT_EQ(d.help[2].text.rfind("        Phi-Ro-Z\nMonte Carlo Simulation\n\n       Version 1.59E\n\n", 0), 0u);
}

TEST(DepthMcDescription, EveryPictureIsThereAtItsSize) {
  const shell::SimulatorDescription& d = DepthMcDescription();
  for (const shell::IconBarButton& b : d.buttons) {
    for (const char* state : {"Up", "Dn", "In"}) {
      const auto picture = shell::LoadBitmapResource(d.resource_folder, b.bitmap + state);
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
  EXPECT_FALSE(automation::ChooseMenuItem(window(), kPhiChiCommand));
  RunDefaults();
  EXPECT_TRUE(frame_->plot_exists);
  EXPECT_TRUE(window().IsMenuItemEnabled(kPhiChiCommand));
  EXPECT_TRUE(automation::ChooseMenuItem(window(), kPhiChiCommand));
}

}  // namespace
}  // namespace depthmc::testing
