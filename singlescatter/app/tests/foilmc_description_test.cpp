// FOILMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "singlescatter/app/foilmc_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame/testing/description_checks.h"

namespace foilmc {
namespace {

using namespace shell::testing;
using enum shell::ButtonEnabled;

TEST(FoilMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = FoilMcDescription();
  constexpr ExpectedButton kButtons[] = {
      {142, 0, 16, "Gap", 0, kNever, ""},
      {143, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {144, 48, 32, "Print", 104, kWithPlot, "Print"},
      {145, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {146, 112, 32, "Data", 107, kAlways, "Data"},
      {147, 144, 32, "Icon", 108, kAlways, "Parameters"},
      {148, 176, 0, "Space", 0, kNever, ""},
  };
  ExpectButtons(d, kButtons);
  EXPECT_EQ(d.hint_x, 192);
  EXPECT_EQ(d.always_grey_commands, std::vector<int>{kGasCalculatorCommand});
}

TEST(FoilMcDescription, ToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = FoilMcDescription();
  EXPECT_EQ(d.title, "Single Scattering Monte Carlo Simulation");
  EXPECT_EQ(d.class_name, "Single Scattering Monte Carlo Simulation");
  EXPECT_EQ(d.print_job_name, "S.S. MC Simulation");
  constexpr ExpectedTool kTools[] = {
      {112, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {113, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {114, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {115, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  ExpectTools(d, kTools);
  constexpr ExpectedHelp kHelp[] = {
      {116, "About", "     *** Single Scattering Monte Carlo Simulation ***\n", "\nSeptember, 1996\n"},
      {117, "How to Use", "                *******  COMMANDS  *******\n",
       "  *Data               : Selects material data from a data file.\n"},
      {118, "Version", "   Single Scattering\nMonte Carlo Simulation\n", "\n       Version 1.59F\n\n"},
  };
  ExpectHelp(d, kHelp);
  EXPECT_NE(d.help[0].text.find("February, 1995.\n"), std::string::npos);
  ExpectDialogIds(d, {.language_command = 149,
                      .english = 150,
                      .japanese = 151,
                      .print_zoom = {.scroll_bar = 119, .edit = 120, .ok = 121, .cancel = 122},
                      .scale = {.auto_scale = 152, .same_scale = 153}});
}

}  // namespace
}  // namespace foilmc
