/*
 * Gathers what the shared simulator frame needs to present this program: menu, icon bar, help
 * texts and the ids of the shared dialogs' controls. MakeDescription starts from the shell's basic
 * description and adds the parts that differ here. LayerMcDescription builds the result once and
 * hands out the same object afterwards. Program commands come from the LayerCommand enumeration,
 * so menu, icon and command switch agree on the numbers.
 */
#include "multilayer/app/layermc_description.h"

#include "shell/frame/common_commands.h"

namespace layermc {
namespace {

using platform::MenuItem;
using shell::ButtonEnabled;

constexpr char kTitle[] = "Monte Carlo Simulation (Bulk with Thin Films)";

constexpr char kAbout[] =
    "  *** Monte Carlo Simulation (Bulk with Thin Films) ***\n"
    "\n"
    " Thin Film Monte Carlo Simulation with graphical plot of\n"
    " electron trajectories parameterized Mott cross-section\n"
    " and modified scattering angle model, originally\n"
    " written for the analysis of coated and layered specimens.\n"
    "\n"
    " Report bugs and suggestions would be appreciated.\n"
    "\n"
    "May, 1997\n"
    "\n"
    " One of the Monte Carlo simulators of this suite\n"
    " for scanning electron microscopes and\n"
    " electron-probe microanalysers.";

// Plain text that nothing ties to the menu: renaming or adding an item in MakeDescription calls
// for the same change here.
constexpr char kHowToUse[] =
    "                *******  COMMANDS  *******\n"
    "File\n"
    "  *Save As        : Saves the Bitmap (DIB) with a filename.\n"
    "  *Printer Setup : Allows printer section and driver setup.\n"
    "  *Print Zoom    : Sets the print zooming factor.\n"
    "  *Print              : Prints the Bitmap.\n"
    "  *Exit                : Closes MC application.\n"
    "Edit\n"
    "  *Copy             : Copies the image (DDB) to the Clipboard.\n"
    "Monte Carlo\n"
    "  *Parameters     : Sets parameters for MC calculation.\n"
    "  *Parameter Table : Shows inputted specimen parameters.\n"
    "  *N(BSE)           : Displays BSE spatial distribution.\n"
    "  *E(BSE)           : Displays BSE energy distribution.\n"
    "Tools\n"
    "  *Calculator              : Executes Specimen Calculator.\n"
    "  *X-ray Information   : Shows x-ray information.\n"
    "  *Image Capture      : Executes Image Capture.\n"
    "  *Bitmap Viewer       : Executes Bitmap Viewer.\n"
    "  *MS Windows        : Selects MS Windows in use.\n";

constexpr char kVersion[] =
    "  Monte Carlo Simulation\n"
    "    (Bulk with Thin Films)\n"
    "\n"
    "        Version 1.11\n"
    "\n"
    " Part of the Monte Carlo simulation suite\n"
    " for electron microscopy.";

// These ids share one number space with LayerCommand, which holds 107 to 109 and 156. A new
// command must avoid both sets, or one menu choice would stand for two actions.
constexpr shell::ToolsCommands kTools{
    .solid_calculator = 110,
    .xray_information = 111,
    .image_capture = 112,
    .bitmap_viewer = 113,
    .language = 150,
};
constexpr shell::HelpCommands kHelp{.about = 114, .how_to_use = 115, .version = 116};

// The designated fields go through BasicDescription; the assignments after it set members on the
// returned description, so they have to follow the call.
shell::SimulatorDescription MakeDescription() {
  shell::SimulatorDescription d = shell::BasicDescription({
      .title = kTitle,
      .resource_folder = "layermc",
      .monte_carlo_items = {MenuItem::Command("&Parameters...", kParametersCommand),
                            MenuItem::Separator(),
                            MenuItem::Command("Parameter &Table", kParameterTableCommand, true),
                            MenuItem::Command("&N(BSE)", kSpatialDistributionCommand, true),
                            MenuItem::Command("&E(BSE)", kEnergyDistributionCommand, true)},
      .tools = kTools,
      .help = kHelp,
      .about = kAbout,
      .how_to_use = kHowToUse,
      .version = kVersion,
  });
  d.buttons = shell::ImageButtons(144);
  // The icon sends the same command as the Parameters menu item and is enabled at all times, so a
  // first run can be started from it. It begins at 112 and is 32 wide, ending at 144, where the
  // space button is placed.
  d.buttons.push_back({148, 112, 32, "Icon", kParametersCommand, ButtonEnabled::kAlways, "Parameters"});
  d.buttons.push_back(shell::SpaceButton(149, 144));
  d.hint_x = 160;
  d.print_job_name = "M.L. MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 117, .edit = 118, .ok = 119, .cancel = 120};
  d.language_controls = {.english = 151, .japanese = 152};
  d.scale_controls = {.auto_scale = 154, .same_scale = 155};
  return d;
}

}  // namespace

// Built on the first call and kept until the program ends, so a caller may hold on to the
// reference.
const shell::SimulatorDescription& LayerMcDescription() {
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace layermc
