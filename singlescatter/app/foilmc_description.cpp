#include "singlescatter/app/foilmc_description.h"

#include "shell/frame/common_commands.h"

namespace foilmc {
namespace {

using platform::MenuItem;
using shell::ButtonEnabled;

constexpr char kTitle[] = "Single Scattering Monte Carlo Simulation";

constexpr char kAbout[] =
    "     *** Single Scattering Monte Carlo Simulation ***\n"
    "\n"
    " Thin Film Monte Carlo Simulation with graphical plot of\n"
    " electron trajectories parameterized Mott cross-section\n"
    " and modified scattering angle model, originally\n"
    " built for bulk specimens and thin foils, February, 1995.\n"
    "\n"
    " Report bugs and suggestions would be appreciated.\n"
    "\n"
    "September, 1996\n"
    "\n"
    " One of the Monte Carlo simulators of this suite\n"
    " for scanning electron microscopes and\n"
    " electron-probe microanalysers:\n"
    " beam broadening and backscatter under tilt.";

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
    "  *Data               : Selects material data from a data file.\n"
    "  *Parameters     : Sets parameters for MC calculation.\n"
    "  *N(BSE)           : Displays BSE spatial distribution.\n"
    "  *E(BSE)           : Displays BSE energy distribution.\n"
    "Tools\n"
    "  *Calculator              : Executes Specimen Calculator.\n"
    "  *X-ray Information   : Shows x-ray information.\n"
    "  *Image Capture      : Executes Image Capture.\n"
    "  *Bitmap Viewer       : Executes Bitmap Viewer.\n"
    "  *MS Windows        : Selects MS Windows in use.\n";

constexpr char kVersion[] =
    "   Single Scattering\n"
    "Monte Carlo Simulation\n"
    "\n"
    "       Version 1.59F\n"
    "\n"
    " Part of the Monte Carlo simulation suite\n"
    " for electron microscopy.";

constexpr shell::ToolsCommands kTools{
    .gas_calculator = kGasCalculatorCommand,
    .solid_calculator = 112,
    .gas_calculator_greyed = true,
    .xray_information = 113,
    .image_capture = 114,
    .bitmap_viewer = 115,
    .language = 149,
};
constexpr shell::HelpCommands kHelp{.about = 116, .how_to_use = 117, .version = 118};

shell::SimulatorDescription MakeDescription() {
  shell::SimulatorDescription d = shell::BasicDescription({
      .title = kTitle,
      .resource_folder = "foilmc",
      .monte_carlo_items = {MenuItem::Command("&Data...", kMaterialLibraryCommand),
                            MenuItem::Separator(),
                            MenuItem::Command("&Parameters...", kParametersCommand),
                            MenuItem::Separator(),
                            MenuItem::Command("&N(BSE)", kSpatialDistributionCommand, true),
                            MenuItem::Command("&E(BSE)", kEnergyDistributionCommand, true)},
      .tools = kTools,
      .help = kHelp,
      .about = kAbout,
      .how_to_use = kHowToUse,
      .version = kVersion,
  });
  d.buttons = shell::ImageButtons(142);
  d.buttons.push_back({146, 112, 32, "Data", kMaterialLibraryCommand, ButtonEnabled::kAlways, "Data"});
  d.buttons.push_back({147, 144, 32, "Icon", kParametersCommand, ButtonEnabled::kAlways, "Parameters"});
  d.buttons.push_back(shell::SpaceButton(148, 176));
  d.hint_x = 192;
  d.always_grey_commands = {kGasCalculatorCommand};
  d.print_job_name = "S.S. MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 119, .edit = 120, .ok = 121, .cancel = 122};
  d.language_controls = {.english = 150, .japanese = 151};
  d.scale_controls = {.auto_scale = 152, .same_scale = 153};
  return d;
}

}  // namespace

const shell::SimulatorDescription& FoilMcDescription() {
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace foilmc
