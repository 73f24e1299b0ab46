// VAPORMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "gaspath/app/vapormc_description.h"

#include <gtest/gtest.h>

#include <string>

namespace vapormc {
namespace {

// Ids are written as plain numbers rather than through the command constants, so renumbering an
// enumerator makes this test fail instead of changing both sides at once.
TEST(VaporMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = VaporMcDescription();
  struct Button {
    int id, x, width;
    const char* bitmap;
    int command;
    shell::ButtonEnabled enabled;
    const char* hint;
  };
  using enum shell::ButtonEnabled;
  // Each button starts where the one before it ends, for example 16 + 32 = 48 for Print. The
  // closing Space has width 0 at 208, and hints begin 16 pixels further on, at 224.
  constexpr Button kButtons[] = {
      {152, 0, 16, "Gap", 0, kNever, ""},
      {153, 16, 32, "SaveAs", 101, kWithPlot, "Save As"},
      {154, 48, 32, "Print", 104, kWithPlot, "Print"},
      {155, 80, 32, "Copy", 106, kWithPlot, "Copy"},
      {156, 112, 32, "Gas", 108, kAlways, "Gas"},
      {157, 144, 32, "Specimen", 109, kAlways, "Specimen"},
      {158, 176, 32, "Icon", 110, kAlways, "Parameters"},
      {159, 208, 0, "Space", 0, kNever, ""},
  };
  // The loop below indexes both lists with one counter, so unequal lengths must end the test
  // before it reads past the table.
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

// The Monte Carlo menu: the Data submenu, and the three views grey until the first run.
TEST(VaporMcDescription, MonteCarloMenu) {
  const shell::SimulatorDescription& d = VaporMcDescription();
  EXPECT_EQ(d.menu.name, "IMENU_1");
  // Fixed positions are used from here on, so the number of popups is settled first; index 2 is
  // the menu after File and Edit.
  ASSERT_EQ(d.menu.popups.size(), 5u);
  const platform::MenuItem& mc = d.menu.popups[2];
  EXPECT_EQ(mc.text, "&Monte Carlo");
  struct Item {
    const char* text;
    int id;
    bool grayed;
  };
  // Rows with an empty text are separators. They and the Data popup have id 0 because choosing
  // them sends no command. The last three rows start grey, in step with the views being
  // unavailable before a run.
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
  // The loop above compares just the popup's own text, id and state, so its two children are
  // checked separately.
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
  struct Tool {
    int command;
    const char* file;
    const char* message;
  };
  // The commands must equal the ids of the Tools menu items, since that number is what ties a menu
  // choice to the program it starts. Each message repeats its file name in capitals, so renaming a
  // tool means changing both.
  constexpr Tool kTools[] = {
      {113, "zvapor_w.exe", "Cannot execute ZVAPOR_W.EXE."},
      {114, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {115, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {116, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {117, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  ASSERT_EQ(d.tools.size(), std::size(kTools));
  for (std::size_t i = 0; i < d.tools.size(); ++i) {
    EXPECT_EQ(d.tools[i].command, kTools[i].command);
    EXPECT_EQ(d.tools[i].file_name, kTools[i].file);
    EXPECT_EQ(d.tools[i].failure_message, kTools[i].message);
  }
  struct Help {
    int command;
    const char* caption;
    const char* first_line;
    const char* also;
  };
  // The long texts are not compared whole: each row gives the opening and one later fragment,
  // which lets the wording between them change without touching the test.
  constexpr Help kHelp[] = {
      {118, "About", "      *** Halvane SEM Monte Carlo Simulation ***\n\n", "\nSeptember, 1996\n"},
      {119, "How to Use", "                *******  COMMANDS  *******\n",
       "  *Zooming Factor : Sets trajectory size in a specimen.\n"},
      {120, "Version", "       Halvane SEM\nMonte Carlo Simulation\n\n", "\n       Version 1.33\n\n"},
  };
  ASSERT_EQ(d.help.size(), std::size(kHelp));
  for (std::size_t i = 0; i < d.help.size(); ++i) {
    const shell::HelpBox& box = d.help[i];
    EXPECT_EQ(box.command, kHelp[i].command);
    EXPECT_EQ(box.caption, kHelp[i].caption);
    EXPECT_TRUE(box.text.starts_with(kHelp[i].first_line)) << box.text;
    // A find result of npos means that the fragment is absent; the whole text is printed on
    // failure so that the difference can be seen.
    EXPECT_NE(box.text.find(kHelp[i].also), std::string::npos) << box.text;
  }
  // About carries a second dated line, which the single fragment per table row has no place for.
  EXPECT_NE(d.help[0].text.find("March, 1996\n"), std::string::npos);
  EXPECT_EQ(d.language_command, 160);
  EXPECT_EQ(d.language_controls.english, 161);
  EXPECT_EQ(d.language_controls.japanese, 162);
  // These ids belong to dialogs shared between simulators, which learn the control numbers from
  // the description.
  EXPECT_EQ(d.print_zoom_controls.scroll_bar, 130);
  EXPECT_EQ(d.print_zoom_controls.edit, 131);
  EXPECT_EQ(d.print_zoom_controls.ok, 132);
  EXPECT_EQ(d.print_zoom_controls.cancel, 133);
  EXPECT_EQ(d.scale_controls.auto_scale, 164);
  // The run tests click 165 by number to choose Same Scale, so a change here has to be made there
  // as well.
  EXPECT_EQ(d.scale_controls.same_scale, 165);
}

}  // namespace
}  // namespace vapormc
