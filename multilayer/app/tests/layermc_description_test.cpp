// LAYERMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "multilayer/app/layermc_description.h"

#include <gtest/gtest.h>

#include "shell/frame/testing/description_checks.h"

namespace layermc {
namespace {

using namespace shell::testing;
using enum shell::ButtonEnabled;

TEST(LayerMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = LayerMcDescription();
  // The buttons join without gaps: 16 + 32 = 48, 48 + 32 = 80, 80 + 32 = 112, 112 + 32 = 144.
  // Changing one width therefore moves every column after it, and the pixel limits in the hint
  // test with them.
  constexpr ExpectedButton kButtons[] = {
      {144, 0, 16, "Gap", 0, kNever, ""},
      {145, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {146, 48, 32, "Print", 104, kWithPlot, "Print"},
      {147, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {148, 112, 32, "Icon", 107, kAlways, "Parameters"},
      {149, 144, 0, "Space", 0, kNever, ""},
  };
  ExpectButtons(d, kButtons);
  // The hints start 16 pixels after the right edge of the Parameters button at 144.
  EXPECT_EQ(d.hint_x, 160);
}

TEST(LayerMcDescription, ToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = LayerMcDescription();
  EXPECT_EQ(d.title, "Monte Carlo Simulation (Bulk with Thin Films)");
  EXPECT_EQ(d.print_job_name, "M.L. MC Simulation");
  constexpr ExpectedTool kTools[] = {
      {110, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {111, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {112, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {113, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  ExpectTools(d, kTools);
  constexpr ExpectedHelp kHelp[] = {
      {114, "About", "  *** Monte Carlo Simulation (Bulk with Thin Films) ***\n", "\nMay, 1997\n"},
      {115, "How to Use", "                *******  COMMANDS  *******\n",
       "  *MS Windows        : Selects MS Windows in use.\n"},
      {116, "Version", "  Monte Carlo Simulation\n", "\n        Version 1.11\n\n"},
  };
  ExpectHelp(d, kHelp);
  // Only "How to Use" ends on a line break.
  constexpr bool kEndsWithLineBreak[] = {false, true, false};
  // The flags go with kHelp by position, so a help text added there needs a flag here. The
  // fragments above do not settle this point: the one for "About" closes on a line break, yet its
  // whole text is expected not to.
  for (std::size_t i = 0; i < d.help.size(); ++i)
    EXPECT_EQ(d.help[i].text.ends_with('\n'), kEndsWithLineBreak[i]) << d.help[i].caption;
  // These ids lie around those of the parameters dialog, which uses 121 to 133 and 153.
  ExpectDialogIds(d, {.language_command = 150,
                      .english = 151,
                      .japanese = 152,
                      .print_zoom = {.scroll_bar = 117, .edit = 118, .ok = 119, .cancel = 120},
                      .scale = {.auto_scale = 154, .same_scale = 155}});
}

}  // namespace
}  // namespace layermc
