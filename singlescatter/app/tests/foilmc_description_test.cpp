// FOILMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "singlescatter/app/foilmc_description.h"

#include <gtest/gtest.h>

#include <string>

namespace foilmc {
namespace {

TEST(FoilMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = FoilMcDescription();
  struct Button {
    int id, x, width;
    const char* bitmap;
    int command;
    const char* hint;
  };
  // Each x is the sum of the widths before it: 16 for the first gap, then 32 for each button,
  // which gives 16, 48, 80, 112, 144 and 176. A changed width therefore moves every entry after
  // it. The two spacers carry command 0 and no hint.
  constexpr Button kButtons[] = {
      {142, 0, 16, "Gap", 0, ""},           {143, 16, 32, "SaveAs", 101, "Save As"},
      {144, 48, 32, "Print", 104, "Print"}, {145, 80, 32, "Copy", 106, "Copy"},
      {146, 112, 32, "Data", 107, "Data"},  {147, 144, 32, "Icon", 108, "Parameters"},
      {148, 176, 0, "Space", 0, ""},
  };
  // The sizes must match before the loop, which indexes both lists with the same counter.
  ASSERT_EQ(d.buttons.size(), std::size(kButtons));
  for (std::size_t i = 0; i < d.buttons.size(); ++i) {
    const shell::IconBarButton& b = d.buttons[i];
    const Button& e = kButtons[i];
    EXPECT_EQ(b.id, e.id);
    EXPECT_EQ(b.x, e.x) << e.id;
    EXPECT_EQ(b.width, e.width) << e.id;
    EXPECT_EQ(b.bitmap, e.bitmap) << e.id;
    EXPECT_EQ(b.command, e.command) << e.id;
    EXPECT_EQ(b.hint, e.hint) << e.id;
  }
  // The hint text starts 16 units after the last spacer's x of 176.
  EXPECT_EQ(d.hint_x, 192);
  EXPECT_EQ(d.always_grey_commands, std::vector<int>{kGasCalculatorCommand});
}

// These ids and texts are fixed values that the menu and the dialogs rely on, so the test repeats
// them as literals. Taking them from the description's own constants would let a wrong change pass
// unnoticed.
TEST(FoilMcDescription, ToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = FoilMcDescription();
  EXPECT_EQ(d.title, "Single Scattering Monte Carlo Simulation");
  EXPECT_EQ(d.class_name, "Single Scattering Monte Carlo Simulation");
  EXPECT_EQ(d.print_job_name, "S.S. MC Simulation");
  struct Tool {
    int command;
    const char* file;
    const char* message;
  };
  // The file name is in lower case while the message shows it in capitals, so a renamed tool needs
  // both strings changed.
  constexpr Tool kTools[] = {
      {112, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {113, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {114, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {115, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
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
  // Each help text is checked by its beginning and by one fragment from further on, not in full.
  // Wording between the two can change without failing the test, but spaces and line breaks inside
  // the quoted parts count.
  constexpr Help kHelp[] = {
      {116, "About", "     *** Single Scattering Monte Carlo Simulation ***\n", "\nSeptember, 1996\n"},
      {117, "How to Use", "                *******  COMMANDS  *******\n",
       "  *Data               : Selects material data from a data file.\n"},
      {118, "Version", "   Single Scattering\nMonte Carlo Simulation\n", "\n       Version 1.59F\n\n"},
  };
  ASSERT_EQ(d.help.size(), std::size(kHelp));
  for (std::size_t i = 0; i < d.help.size(); ++i) {
    EXPECT_EQ(d.help[i].command, kHelp[i].command);
    EXPECT_EQ(d.help[i].caption, kHelp[i].caption);
    EXPECT_TRUE(d.help[i].text.starts_with(kHelp[i].first_line)) << d.help[i].text;
    // The fragment may stand anywhere in the text; npos would mean that it is absent.
    EXPECT_NE(d.help[i].text.find(kHelp[i].also), std::string::npos) << d.help[i].text;
  }
  // The About text holds a second date, which the table has no column for.
  EXPECT_NE(d.help[0].text.find("February, 1995.\n"), std::string::npos);
  EXPECT_EQ(d.language_command, 149);
  EXPECT_EQ(d.language_controls.english, 150);
  EXPECT_EQ(d.language_controls.japanese, 151);
  // The controls are compared one by one, so a failure names the id that moved.
  EXPECT_EQ(d.print_zoom_controls.scroll_bar, 119);
  EXPECT_EQ(d.print_zoom_controls.edit, 120);
  EXPECT_EQ(d.print_zoom_controls.ok, 121);
  EXPECT_EQ(d.print_zoom_controls.cancel, 122);
  EXPECT_EQ(d.scale_controls.auto_scale, 152);
  EXPECT_EQ(d.scale_controls.same_scale, 153);
}

}  // namespace
}  // namespace foilmc
