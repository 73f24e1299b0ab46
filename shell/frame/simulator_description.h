// What makes one simulator's frame its own, as data: titles, pictures, menu,
// icon-bar buttons and their hints, tools, help texts, print job name and
// the control ids of the shared dialogs. The frame itself is the same for
// all four simulators.
#pragma once

#include <string>
#include <vector>

#include "shell/platform/menu.h"

namespace shell {

// The commands every simulator's File and Edit menus carry.
enum FrameCommand : int {
  kSaveAsCommand = 101,
  kPrinterSetupCommand = 102,
  kPrintZoomCommand = 103,
  kPrintCommand = 104,
  kExitCommand = 105,
  kCopyCommand = 106,
};

enum class ButtonEnabled { kNever, kWithPlot, kAlways };

struct IconBarButton {
  int id = 0;
  int x = 0;
  int width = 0;  // 0: up to the right edge of the screen
  // "SaveAs" names the pictures "SaveAsUp", "SaveAsDn" and "SaveAsIn".
  std::string bitmap;
  int command = 0;  // sent to the main window when clicked; 0 for none
  ButtonEnabled enabled = ButtonEnabled::kNever;
  // Shown while the mouse is over the button and the button is enabled by
  // its rule; empty for none.
  std::string hint;
};

struct ToolLaunch {
  int command = 0;
  std::string file_name;        // "zsolid_w.exe"
  std::string failure_message;  // "Cannot execute ZSOLID_W.EXE."
};

struct HelpBox {
  int command = 0;
  std::string caption;
  std::string text;
};

// Control ids of "PRINTZOOM_DLG".
struct PrintZoomControls {
  int scroll_bar = 0;
  int edit = 0;
  int ok = 0;
  int cancel = 0;
};

// Control ids of "SCALECONTROL_DLG".
struct ScaleControls {
  int auto_scale = 0;
  int same_scale = 0;
};

// Control ids of "LANGSELECT_DLG".
struct LanguageControls {
  int english = 0;
  int japanese = 0;
  int cancel = 0;  // 0: the dialog has no Cancel button
};

struct SimulatorDescription {
  std::string class_name;
  std::string title;
  // The folder of resources/ holding the simulator's own bitmaps: the
  // start-up picture "IBMP_1" and its icon-bar icon.
  std::string resource_folder;
  platform::MenuTemplate menu;
  std::vector<IconBarButton> buttons;
  int hint_x = 0;
  // Greyed again at every opening of the menu.
  std::vector<int> always_grey_commands;
  std::vector<ToolLaunch> tools;
  int language_command = 0;
  std::vector<HelpBox> help;
  std::string print_job_name;
  PrintZoomControls print_zoom_controls;
  LanguageControls language_controls;
  ScaleControls scale_controls;
};

}  // namespace shell
