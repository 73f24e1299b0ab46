/*
 * Builds the data that configures the shared simulator frame: menu, icon bar, external tools, help
 * boxes and dialog control ids. The parts are tied together only by command numbers, so a menu
 * item, its button and its tool or help entry must carry the same id. The description is built on
 * first request and then shared by reference.
 */
#include "singlescatter/app/foilmc_description.h"

#include "shell/frame/common_commands.h"

namespace foilmc {
namespace {

using platform::MenuItem;
using shell::ButtonEnabled;

constexpr char kTitle[] = "Single Scattering Monte Carlo Simulation";

// Spaces and newlines are part of the displayed text, so reindenting the literal changes the box.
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

// This list is separate from the menu built below; renaming or adding a menu item does not update
// it. The uneven padding before the colons is displayed text too.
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

// Starts from a default description and fills in fields; the text arrays have static storage, so
// they outlive the description whether it copies them or only refers to them.
shell::SimulatorDescription MakeDescription() {
  shell::SimulatorDescription d;
  d.class_name = kTitle;
  d.title = kTitle;
  d.resource_folder = "foilmc";
  // Ids 107 to 111 are the program's own commands. 112 to 115 are matched by the tools table, 116
  // to 118 by the help table and 149 by language_command, so renumbering an item means changing
  // its partner as well.
  d.menu = {
      "IMENU_1",
      {
          shell::FileMenu(),
          shell::EditMenu(),
          MenuItem::Popup("&Monte Carlo", {MenuItem::Command("&Data...", kMaterialLibraryCommand),
                                           MenuItem::Separator(),
                                           MenuItem::Command("&Parameters...", kParametersCommand),
                                           MenuItem::Separator(),
                                           MenuItem::Command("&N(BSE)", kSpatialDistributionCommand, true),
                                           MenuItem::Command("&E(BSE)", kEnergyDistributionCommand, true)}),
          MenuItem::Popup("&Tools",
                          {MenuItem::Popup("&Calculator", {MenuItem::Command("&Gas...", kGasCalculatorCommand, true),
                                                           MenuItem::Command("&Solid...", 112)}),
                           MenuItem::Command("&X-ray Information...", 113),
                           MenuItem::Command("&Image Capture...", 114),
                           MenuItem::Command("&Bitmap Viewer...", 115),
                           MenuItem::Separator(),
                           MenuItem::Command("MS &Windows...", 149)}),
          shell::HelpMenu({.about = 116, .how_to_use = 117, .version = 118}),
      }};
  d.buttons = shell::ImageButtons(142);
  // Both buttons reuse the ids of their menu items, so either route reaches the same handler.
  // Positions advance by 32: 112, 144, then the space at 176. They follow the shared image
  // buttons, which are added first because the assignment replaces the whole list.
  d.buttons.push_back({146, 112, 32, "Data", kMaterialLibraryCommand, ButtonEnabled::kAlways, "Data"});
  d.buttons.push_back({147, 144, 32, "Icon", kParametersCommand, ButtonEnabled::kAlways, "Parameters"});
  d.buttons.push_back(shell::SpaceButton(148, 176));
  // Leaves 16 pixels after the start of the space at 176; adding a button means moving both.
  d.hint_x = 192;
  // Keeps the gas item visible in the menu but unavailable; it has no entry in the tools table.
  d.always_grey_commands = {kGasCalculatorCommand};
  // Each row pairs a menu id with the program to start and the message for a failed start.
  d.tools = {
      {112, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {113, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {114, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {115, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  // The "MS Windows" menu item is the language choice; its two options are the controls set in
  // language_controls.
  d.language_command = 149;
  d.help = {{116, "About", kAbout}, {117, "How to Use", kHowToUse}, {118, "Version", kVersion}};
  d.print_job_name = "S.S. MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 119, .edit = 120, .ok = 121, .cancel = 122};
  d.language_controls = {.english = 150, .japanese = 151};
  d.scale_controls = {.auto_scale = 152, .same_scale = 153};
  return d;
}

}  // namespace

const shell::SimulatorDescription& FoilMcDescription() {
  // Initialised once, on the first call, and kept until the program exits, so callers may hold the
  // reference.
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace foilmc
