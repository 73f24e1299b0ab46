/*
 * Builds the parts of a simulator's description that do not depend on its physics: menus, tool
 * launches, help boxes and the first icon-bar buttons. BasicDescription puts the menus together
 * and derives the launch and help lists from the same command structs, so an id in a menu matches
 * the id in its list. The button functions stand apart, and their results are not part of what
 * BasicDescription fills in.
 */
#include "shell/frame/common_commands.h"

namespace shell {

using platform::MenuItem;

MenuItem FileMenu() {
  return MenuItem::Popup(
      "&File", {MenuItem::Command("Save &As...", kSaveAsCommand), MenuItem::Separator(),
                MenuItem::Command("Printer Set&up...", kPrinterSetupCommand),
                MenuItem::Command("Print &Zoom...", kPrintZoomCommand), MenuItem::Command("&Print...", kPrintCommand),
                MenuItem::Separator(), MenuItem::Command("&Exit", kExitCommand)});
}

MenuItem EditMenu() { return MenuItem::Popup("&Edit", {MenuItem::Command("&Copy", kCopyCommand)}); }

MenuItem ToolsMenu(const ToolsCommands& c) {
  std::vector<MenuItem> calculators;
  // An id of 0 means the simulator has no such calculator. With gas 0 and solid 7 the submenu
  // holds Solid alone; with both 0 the list stays empty and X-ray Information becomes the first
  // item.
  if (c.gas_calculator != 0)
    calculators.push_back(MenuItem::Command("&Gas...", c.gas_calculator, c.gas_calculator_greyed));
  if (c.solid_calculator != 0) calculators.push_back(MenuItem::Command("&Solid...", c.solid_calculator));
  std::vector<MenuItem> items;
  if (!calculators.empty()) items.push_back(MenuItem::Popup("&Calculator", std::move(calculators)));
  items.push_back(MenuItem::Command("&X-ray Information...", c.xray_information));
  items.push_back(MenuItem::Command("&Image Capture...", c.image_capture));
  items.push_back(MenuItem::Command("&Bitmap Viewer...", c.bitmap_viewer));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("MS &Windows...", c.language));
  return MenuItem::Popup("&Tools", std::move(items));
}

std::vector<ToolLaunch> ToolLaunches(const ToolsCommands& c) {
  std::vector<ToolLaunch> tools;
  // Must follow the same conditions as ToolsMenu, apart from the greyed gas entry, or a menu item
  // would have no program behind it.
  if (c.gas_calculator != 0 && !c.gas_calculator_greyed)
    tools.push_back({c.gas_calculator, "zvapor_w.exe", "Cannot execute ZVAPOR_W.EXE."});
  if (c.solid_calculator != 0) tools.push_back({c.solid_calculator, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."});
  tools.push_back({c.xray_information, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."});
  tools.push_back({c.image_capture, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."});
  tools.push_back({c.bitmap_viewer, "picview2.exe", "Cannot execute PICVIEW2.EXE."});
  return tools;
}

MenuItem HelpMenu(const HelpCommands& c) {
  return MenuItem::Popup("&Help",
                         {MenuItem::Command("&About...", c.about), MenuItem::Command("How to &Use...", c.how_to_use),
                          MenuItem::Command("&Version...", c.version)},
                         true);
}

std::vector<HelpBox> HelpBoxes(const HelpCommands& c, std::string about, std::string how_to_use,
                               std::string version) {
  return {{c.about, "About", std::move(about)},
          {c.how_to_use, "How to Use", std::move(how_to_use)},
          {c.version, "Version", std::move(version)}};
}

SimulatorDescription BasicDescription(DescriptionBasics b) {
  SimulatorDescription d;
  // Copied before the next line moves the title away; in the other order the class name would be
  // taken from a moved-from string.
  d.class_name = b.title;
  d.title = std::move(b.title);
  d.resource_folder = std::move(b.resource_folder);
  d.menu = {"IMENU_1",
            {FileMenu(), EditMenu(), MenuItem::Popup("&Monte Carlo", std::move(b.monte_carlo_items)),
             ToolsMenu(b.tools), HelpMenu(b.help)}};
  // Tools and help ids are read again here, after the menus were built from them; only the Monte
  // Carlo items have been moved out of the basics by now.
  d.tools = ToolLaunches(b.tools);
  d.language_command = b.tools.language;
  d.help = HelpBoxes(b.help, std::move(b.about), std::move(b.how_to_use), std::move(b.version));
  return d;
}

std::vector<IconBarButton> ImageButtons(int first_id) {
  // Each x is the previous x plus its width: 0 + 16 = 16, 16 + 32 = 48, 48 + 32 = 80. The next
  // free column is 112.
  return {
      {first_id, 0, 16, "Gap", 0, ButtonEnabled::kNever, ""},
      {first_id + 1, 16, 32, "SaveAs", kSaveAsCommand, ButtonEnabled::kWithPlot, "Save As"},
      {first_id + 2, 48, 32, "Print", kPrintCommand, ButtonEnabled::kWithPlot, "Print"},
      {first_id + 3, 80, 32, "Copy", kCopyCommand, ButtonEnabled::kWithPlot, "Copy"},
  };
}

// The width of 0 is what makes IconBar stretch the button: at x 112 on a 1024-pixel screen it
// becomes 912 wide.
IconBarButton SpaceButton(int id, int x) { return {id, x, 0, "Space", 0, ButtonEnabled::kNever, ""}; }

}  // namespace shell
