// The menus and icon-bar buttons every simulator carries alike: File, Edit,
// Tools and Help with the tools they launch and the boxes they show, and the
// Gap, Save As, Print and Copy buttons that open its bar.
#pragma once

#include <string>
#include <vector>

#include "shell/frame/simulator_description.h"
#include "shell/platform/menu.h"

namespace shell {

// "&File" with the frame's commands 101 to 105.
platform::MenuItem FileMenu();
// "&Edit" with "&Copy" (106).
platform::MenuItem EditMenu();

struct ToolsCommands {
  // Under "&Calculator"; one of id 0 is left out, and so is the submenu
  // when both are.
  int gas_calculator = 0;
  int solid_calculator = 0;
  // The gas calculator is listed greyed and launches nothing.
  bool gas_calculator_greyed = false;
  int xray_information = 0;
  int image_capture = 0;
  int bitmap_viewer = 0;
  int language = 0;  // "MS &Windows..."
};
// "&Tools".
platform::MenuItem ToolsMenu(const ToolsCommands& commands);
// The program each tool of "&Tools" launches.
std::vector<ToolLaunch> ToolLaunches(const ToolsCommands& commands);

struct HelpCommands {
  int about = 0;
  int how_to_use = 0;
  int version = 0;
};
// "&Help", right-aligned.
platform::MenuItem HelpMenu(const HelpCommands& commands);
// The "About", "How to Use" and "Version" boxes of "&Help".
std::vector<HelpBox> HelpBoxes(const HelpCommands& commands, std::string about, std::string how_to_use,
                               std::string version);

// What a simulator's description starts from: its names, the items of its
// own "&Monte Carlo" menu, and the commands and texts of Tools and Help.
struct DescriptionBasics {
  std::string title;  // also the window class name
  std::string resource_folder;
  std::vector<platform::MenuItem> monte_carlo_items;
  ToolsCommands tools;
  HelpCommands help;
  std::string about, how_to_use, version;
};
// The description with its names, the menu "IMENU_1" (File, Edit, Monte
// Carlo, Tools, Help), the tools, the language command and the help boxes.
SimulatorDescription BasicDescription(DescriptionBasics basics);

// Buttons `first_id` to `first_id` + 3: the 16-pixel gap at 0 and the three
// image buttons (enabled once a plot exists) at 16, 48 and 80.
std::vector<IconBarButton> ImageButtons(int first_id);
// The filler from `x` to the right edge of the screen, never enabled.
IconBarButton SpaceButton(int id, int x);

}  // namespace shell
