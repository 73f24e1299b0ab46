// VAPORMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "gaspath/app/vapormc_description.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/frame/testing/description_checks.h"

namespace vapormc {
namespace {

using namespace shell::testing;
using enum shell::ButtonEnabled;

TEST(VaporMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = VaporMcDescription();
  constexpr ExpectedButton kButtons[] = {
      {152, 0, 16, "Gap", 0, kNever, ""},
      {153, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {154, 48, 32, "Print", 104, kWithPlot, "Print"},
      {155, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {156, 112, 32, "Gas", 108, kAlways, "Gas"},
      {157, 144, 32, "Specimen", 109, kAlways, "Specimen"},
      {158, 176, 32, "Icon", 110, kAlways, "Parameters"},
      {159, 208, 0, "Space", 0, kNever, ""},
  };
  ExpectButtons(d, kButtons);
  EXPECT_EQ(d.hint_x, 224);
}

// The Monte Carlo menu: the Data submenu, and the three views grey until the first run.
TEST(VaporMcDescription, MonteCarloMenu) {
  const shell::SimulatorDescription& d = VaporMcDescription();
  EXPECT_EQ(d.menu.name, "IMENU_1");
  ASSERT_EQ(d.menu.popups.size(), 5u);
  const platform::MenuItem& mc = d.menu.popups[2];
  EXPECT_EQ(mc.text, "&Monte Carlo");
  struct Item {
    const char* text;
    int id;
    bool grayed;
  };
  constexpr Item kItems[] = {
      {"Zooming &Factor...", 107, false}, {"", 0, false},           {"&Data", 0, false},
      {"", 0, false},                     {"&Parameters...", 110, false}, {"", 0, false},
      {"&Beam Profile", 163, true},       {"&N(BSE)", 111, true},    {"&E(BSE)", 112, true},
  };
  ASSERT_EQ(mc.items.size(), std::size(kItems));
  for (std::size_t i = 0; i < mc.items.size(); ++i) {
    EXPECT_EQ(mc.items[i].text, kItems[i].text) << i;
    EXPECT_EQ(mc.items[i].id, kItems[i].id) << i;
    EXPECT_EQ(mc.items[i].grayed, kItems[i].grayed) << i;
  }
  const platform::MenuItem& data = mc.items[2];
  ASSERT_EQ(data.items.size(), 2u);
  EXPECT_EQ(data.items[0].text, "&Gas...");
  EXPECT_EQ(data.items[0].id, 108);
  EXPECT_EQ(data.items[1].text, "&Specimen...");
  EXPECT_EQ(data.items[1].id, 109);
}

TEST(VaporMcDescription, ToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = VaporMcDescription();
  EXPECT_EQ(d.class_name, "Halvane SEM Monte Carlo Simulation");
  EXPECT_EQ(d.title, "Halvane SEM Monte Carlo Simulation");
  EXPECT_EQ(d.print_job_name, "H-SEM MC Simulation");
  constexpr ExpectedTool kTools[] = {
      {113, "zvapor_w.exe", "Cannot execute ZVAPOR_W.EXE."},
      {114, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {115, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {116, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {117, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  ExpectTools(d, kTools);
  constexpr ExpectedHelp kHelp[] = {
      {118, "About", "      *** Halvane SEM Monte Carlo Simulation ***\n\n", "\nSeptember, 1996\n"},
      {119, "How to Use", "                *******  COMMANDS  *******\n",
       "  *Zooming Factor : Sets trajectory size in a specimen.\n"},
      {120, "Version", "       Halvane SEM\nMonte Carlo Simulation\n\n", "\n       Version 1.33\n\n"},
  };
  ExpectHelp(d, kHelp);
  EXPECT_NE(d.help[0].text.find("March, 1996\n"), std::string::npos);
  ExpectDialogIds(d, {.language_command = 160,
                      .english = 161,
                      .japanese = 162,
                      .print_zoom = {.scroll_bar = 130, .edit = 131, .ok = 132, .cancel = 133},
                      .scale = {.auto_scale = 164, .same_scale = 165}});
}

}  // namespace
}  // namespace vapormc
