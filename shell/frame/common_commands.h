// The menus and icon-bar buttons every simulator carries alike: File, Edit
// and Help, and the Gap, Save As, Print and Copy buttons that open its bar.
#pragma once

#include <vector>

#include "shell/frame/simulator_description.h"
#include "shell/platform/menu.h"

namespace shell {

// "&File" with the frame's commands 101 to 105.
platform::MenuItem FileMenu();
// "&Edit" with "&Copy" (106).
platform::MenuItem EditMenu();

struct HelpCommands {
  int about = 0;
  int how_to_use = 0;
  int version = 0;
};
// "&Help", right-aligned.
platform::MenuItem HelpMenu(const HelpCommands& commands);

// Buttons `first_id` to `first_id` + 3: the 16-pixel gap at 0 and the three
// image buttons (enabled once a plot exists) at 16, 48 and 80.
std::vector<IconBarButton> ImageButtons(int first_id);
// The filler from `x` to the right edge of the screen, never enabled.
IconBarButton SpaceButton(int id, int x);

}  // namespace shell
