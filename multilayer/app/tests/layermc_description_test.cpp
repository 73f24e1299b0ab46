// LAYERMC's own texts and ids in its frame description; the frame suite
// checks that the frame uses them.
#include "multilayer/app/layermc_description.h"

#include <gtest/gtest.h>

#include <string>

namespace layermc {
namespace {

TEST(LayerMcDescription, ButtonsAndHintColumns) {
  const shell::SimulatorDescription& d = LayerMcDescription();
  struct Button {
    int id, x, width;
    const char* bitmap;
    int command;
    const char* hint;
  };
  constexpr Button kButtons[] = {
      {144, 0, 16, "Gap", 0, ""},          {145, 16, 32, "SaveAs", 101, "Save As"},
      {146, 48, 32, "Print", 104, "Print"}, {147, 80, 32, "Copy", 106, "Copy"},
      {148, 112, 32, "Icon", 107, "Parameters"}, {149, 144, 0, "Space", 0, ""},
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
    EXPECT_EQ(b.hint, e.hint) << e.id;
  }
  EXPECT_EQ(d.hint_x, 160);
}

TEST(LayerMcDescription, ToolsHelpAndDialogIds) {
  const shell::SimulatorDescription& d = LayerMcDescription();
  EXPECT_EQ(d.title, "Monte Carlo Simulation (Bulk with Thin Films)");
  EXPECT_EQ(d.print_job_name, "M.L. MC Simulation");
  struct Tool {
    int command;
    const char* file;
    const char* message;
  };
  constexpr Tool kTools[] = {
      {110, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {111, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {112, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {113, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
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
    bool ends_with_line_break;
  };
  constexpr Help kHelp[] = {
      {114, "About", "  *** Monte Carlo Simulation (Bulk with Thin Films) ***\n", "\nMay, 1997\n", false},
      {115, "How to Use", "                *******  COMMANDS  *******\n",
       "  *MS Windows        : Selects MS Windows in use.\n", true},
      {116, "Version", "  Monte Carlo Simulation\n", "\n        Version 1.11\n\n", false},
  };
  ASSERT_EQ(d.help.size(), std::size(kHelp));
  for (std::size_t i = 0; i < d.help.size(); ++i) {
    const shell::HelpBox& box = d.help[i];
    EXPECT_EQ(box.command, kHelp[i].command);
    EXPECT_EQ(box.caption, kHelp[i].caption);
    EXPECT_TRUE(box.text.starts_with(kHelp[i].first_line)) << box.text;
    EXPECT_NE(box.text.find(kHelp[i].also), std::string::npos) << box.text;
    EXPECT_EQ(box.text.ends_with('\n'), kHelp[i].ends_with_line_break) << box.caption;
  }
  EXPECT_EQ(d.language_command, 150);
  EXPECT_EQ(d.language_controls.english, 151);
  EXPECT_EQ(d.language_controls.japanese, 152);
  EXPECT_EQ(d.print_zoom_controls.scroll_bar, 117);
  EXPECT_EQ(d.print_zoom_controls.edit, 118);
  EXPECT_EQ(d.print_zoom_controls.ok, 119);
  EXPECT_EQ(d.print_zoom_controls.cancel, 120);
  EXPECT_EQ(d.scale_controls.auto_scale, 154);
  EXPECT_EQ(d.scale_controls.same_scale, 155);
}

}  // namespace
}  // namespace layermc
