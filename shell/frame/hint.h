// The hint that names the icon-bar button under the mouse: which button it
// is, and how the hint is erased and drawn over the bar.
#pragma once

#include <string>

#include "shell/frame/simulator_description.h"
#include "shell/platform/geometry.h"

namespace platform {
class Surface;
}

namespace shell {

// The button whose hint the cursor (in client coordinates of the main
// window) asks for: over a button's columns in the rows of the buttons, when
// the button has a hint and its rule enables it; nullptr elsewhere.
const IconBarButton* HintButtonAt(const SimulatorDescription& description, platform::Point cursor,
                                  bool plot_exists);

// What the hint column shows after the last mouse move: the previous hint
// drawn in white to erase it, then the current one, if any, in black.
struct HintStrip {
  std::string erased;
  std::string shown;
  bool japanese = false;  // the font both were drawn in
};

// Draws the strip at (hint_x, row) of the bar onto `surface`, a picture whose
// left edge lies at `surface_x` of the bar. The Japanese font is the
// 12-pixel "ＭＳゴシック" one row lower, the Western one "System"; neither
// covers the bottom border of the picture.
void DrawHintStrip(platform::Surface& surface, int surface_x, int hint_x, const HintStrip& strip);

}  // namespace shell
