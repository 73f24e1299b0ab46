// Checks of a simulator description against a program's own table of
// expected ids and texts; each program's description test keeps its literals.
#pragma once

#include <span>

#include "shell/frame/simulator_description.h"

namespace shell::testing {

struct ExpectedButton {
  int id, x, width;
  const char* bitmap;
  int command;
  ButtonEnabled enabled;
  const char* hint;
};
// The icon-bar buttons, in order.
void ExpectButtons(const SimulatorDescription& d, std::span<const ExpectedButton> expected);

struct ExpectedTool {
  int command;
  const char* file;
  const char* message;
};
// The programs "&Tools" launches, in order.
void ExpectTools(const SimulatorDescription& d, std::span<const ExpectedTool> expected);

struct ExpectedHelp {
  int command;
  const char* caption;
  const char* first_line;  // the text starts with it
  const char* also;        // and holds it
};
// The help boxes, in order.
void ExpectHelp(const SimulatorDescription& d, std::span<const ExpectedHelp> expected);

struct ExpectedDialogIds {
  int language_command;
  int english, japanese;
  PrintZoomControls print_zoom;
  ScaleControls scale;
};
// The ids of the language, print zoom and scale dialogs.
void ExpectDialogIds(const SimulatorDescription& d, const ExpectedDialogIds& expected);

}  // namespace shell::testing
