/*
 * Builds the description of a made-up simulator, which the frame tests pass to StartFrame when
 * they need no real one. The menu, buttons, tools and help texts are tied together by command
 * numbers, so a number changed in one table must be changed in the others that use it. The
 * description is built once and then shared read-only by the tests.
 */
#include "shell/frame/tests/test_description.h"

#include "shell/frame/common_commands.h"

namespace shell::testing {
namespace {

using platform::MenuItem;

SimulatorDescription MakeDescription() {
  SimulatorDescription d;
  d.class_name = "TestSimulatorClass";
  d.title = "Test Simulator (Frame Checks)";
  d.resource_folder = "layermc";
  d.menu = {"IMENU_T",
            {
                FileMenu(),
                EditMenu(),
                MenuItem::Popup("&Run", {MenuItem::Command("&Go...", kGoCommand),
                                         MenuItem::Command("&Graph", kGraphCommand, true)}),
                MenuItem::Popup("&Tools", {MenuItem::Command("&Tool...", kToolCommand),
                                           MenuItem::Command("&Language...", kLanguageCommand),
                                           MenuItem::Command("&Never...", kNeverCommand)}),
                HelpMenu({.about = 220, .how_to_use = 221, .version = 222}),
            }};
  // This assigns the whole list, so it has to come before the two buttons are appended. Their ids,
  // 304 and 305, must not clash with those made from 300.
  d.buttons = ImageButtons(300);
  d.buttons.push_back({304, 112, 32, "Icon", kGoCommand, ButtonEnabled::kAlways, "Go"});
  d.buttons.push_back(SpaceButton(305, 144));
  d.hint_x = 170;
  // The command also has a menu item under Tools, so there is something to see greyed.
  d.always_grey_commands = {kNeverCommand};
  d.tools = {{kToolCommand, "no_such_tool.exe", "Cannot execute NO_SUCH_TOOL.EXE."}};
  d.language_command = kLanguageCommand;
  // The numbers 220 to 222 are the ones given to HelpMenu above, which is how a help item finds
  // its text.
  d.help = {{220, "About", "About the test simulator.\n"},
            {221, "How to Use", "Press Go.\n"},
            {222, "Version", "Version 0.1"}};
  d.print_job_name = "Test Job";
  d.print_zoom_controls = {.scroll_bar = 401, .edit = 402, .ok = 403, .cancel = 404};
  d.language_controls = {.english = 411, .japanese = 412};
  d.scale_controls = {.auto_scale = 421, .same_scale = 422};
  return d;
}

}  // namespace

// The static is built on the first call and lasts until the program ends, so a frame may keep the
// reference.
const SimulatorDescription& TestDescription() {
  static const SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace shell::testing
