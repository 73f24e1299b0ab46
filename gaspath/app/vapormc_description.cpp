/*
 * Builds the one description from which the shared simulator frame takes this program's titles,
 * menus, icon bar, external tools, help texts and dialog control ids. The pieces refer to each
 * other by command number: a menu item, a button and a tool or help entry belong together when
 * their numbers agree. A private function fills the structure, and the public accessor keeps a
 * single copy for the life of the program. Commands from the header's enumeration are handled by
 * the program class, while the plain numbers here are matched by entries of the description
 * itself.
 */
#include "gaspath/app/vapormc_description.h"

#include "shell/frame/common_commands.h"

namespace vapormc {
namespace {

using platform::MenuItem;
using shell::ButtonEnabled;

// Serves as both window class name and window title, so changing it changes both.
constexpr char kTitle[] = "Halvane SEM Monte Carlo Simulation";

// Adjacent literals join into one string, so a line of the box ends only where a \n is written.
// The description test looks for the first line and both dated lines.
constexpr char kAbout[] =
    "      *** Halvane SEM Monte Carlo Simulation ***\n"
    "\n"
    " Thin Film Monte Carlo Simulation with graphical plot of\n"
    " electron trajectories parameterized single scattering\n"
    " screened Rutherford cross-section for Gas, and\n"
    " Mott cross-section for Bulk, originally developed by\n"
    " the authors of the gas and bulk scattering models, March, 1996\n"
    "\n"
    " Report bugs and suggestions would be appreciated.\n"
    "\n"
    "September, 1996\n"
    "\n"
    " One of the Monte Carlo simulators of this suite\n"
    " for scanning electron microscopes working with\n"
    " gas in the specimen chamber.";

// The entries follow the order of the menus, so an item added to or renamed in the menu below
// needs its line changed here as well.
constexpr char kHowToUse[] =
    "                *******  COMMANDS  *******\n"
    "File\n"
    "  *Save As        : Saves the Bitmap (DIB) with a filename.\n"
    "  *Printer Setup  : Allows printer section and driver setup.\n"
    "  *Print Zoom     : Sets the print zooming factor.\n"
    "  *Print               : Prints the Bitmap.\n"
    "  *Exit                : Closes MC application.\n"
    "Edit\n"
    "  *Copy              : Copies the image (DDB) to Clipboard.\n"
    "Monte Carlo\n"
    "  *Zooming Factor : Sets trajectory size in a specimen.\n"
    "  *Data               : Selects gas/specimen data from data files.\n"
    "  *Parameters     : Sets parameters for MC calculation.\n"
    "  *Beam Profile  : Displays incident beam profile.\n"
    "  *N(BSE)           : Displays BSE spatial distribution.\n"
    "  *E(BSE)           : Displays BSE energy distribution.\n"
    "Tools\n"
    "  *Calculator             : Executes Gas/Solid Calculator.\n"
    "  *X-ray Information  : Shows x-ray information.\n"
    "  *Image Capture     : Executes Image Capture.\n"
    "  *Bitmap Viewer      : Executes Bitmap Viewer.\n"
    "  *MS Windows       : Selects MS Windows in use.\n";

constexpr char kVersion[] =
    "       Halvane SEM\n"
    "Monte Carlo Simulation\n"
    "\n"
    "       Version 1.33\n"
    "\n"
    " Part of the Monte Carlo simulation suite\n"
    " for electron microscopy.";

// Assembles the description member by member; the numbers used for the menu must be repeated
// exactly in the button, tool, help and language entries that follow.
shell::SimulatorDescription MakeDescription() {
  shell::SimulatorDescription d;
  d.class_name = kTitle;
  d.title = kTitle;
  d.resource_folder = "vapormc";
  // The trailing true on the three view items makes them start grey, since no run has filled a
  // tally yet. The literal ids 113 to 117 reappear in the tool list, 160 as the language command
  // and 118 to 120 in the help list.
  d.menu = {
      "IMENU_1",
      {
          shell::FileMenu(),
          shell::EditMenu(),
          MenuItem::Popup("&Monte Carlo",
                          {MenuItem::Command("Zooming &Factor...", kZoomFactorCommand),
                           MenuItem::Separator(),
                           MenuItem::Popup("&Data", {MenuItem::Command("&Gas...", kGasLibraryCommand),
                                                     MenuItem::Command("&Specimen...", kSpecimenLibraryCommand)}),
                           MenuItem::Separator(),
                           MenuItem::Command("&Parameters...", kParametersCommand),
                           MenuItem::Separator(),
                           MenuItem::Command("&Beam Profile", kBeamProfileCommand, true),
                           MenuItem::Command("&N(BSE)", kSpatialDistributionCommand, true),
                           MenuItem::Command("&E(BSE)", kEnergyDistributionCommand, true)}),
          MenuItem::Popup("&Tools", {MenuItem::Popup("&Calculator", {MenuItem::Command("&Gas...", 113),
                                                                      MenuItem::Command("&Solid...", 114)}),
                                     MenuItem::Command("&X-ray Information...", 115),
                                     MenuItem::Command("&Image Capture...", 116),
                                     MenuItem::Command("&Bitmap Viewer...", 117),
                                     MenuItem::Separator(),
                                     MenuItem::Command("MS &Windows...", 160)}),
          shell::HelpMenu({.about = 118, .how_to_use = 119, .version = 120}),
      }};
  // The shared helper supplies the first four entries, ids 152 to 155, which reach up to x = 112.
  // The buttons added here must therefore continue from 112 in steps of 32, the width of each.
  d.buttons = shell::ImageButtons(152);
  d.buttons.push_back({156, 112, 32, "Gas", kGasLibraryCommand, ButtonEnabled::kAlways, "Gas"});
  d.buttons.push_back({157, 144, 32, "Specimen", kSpecimenLibraryCommand, ButtonEnabled::kAlways, "Specimen"});
  d.buttons.push_back({158, 176, 32, "Icon", kParametersCommand, ButtonEnabled::kAlways, "Parameters"});
  // The last 32-pixel button begins at 176, so the bar ends at 176 + 32 = 208, where the closing
  // space is put.
  d.buttons.push_back(shell::SpaceButton(159, 208));
  d.hint_x = 224;
  // Each row pairs a Tools menu command with the program to start and the message for a start that
  // fails.
  d.tools = {
      {113, "zvapor_w.exe", "Cannot execute ZVAPOR_W.EXE."},
      {114, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {115, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {116, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {117, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  // This is the id of the "MS Windows..." item, which opens the choice between English and
  // Japanese controls.
  d.language_command = 160;
  // The ids must match those handed to the help menu above, or a help item would have no text to
  // show.
  d.help = {{118, "About", kAbout}, {119, "How to Use", kHowToUse}, {120, "Version", kVersion}};
  d.print_job_name = "H-SEM MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 130, .edit = 131, .ok = 132, .cancel = 133};
  d.language_controls = {.english = 161, .japanese = 162};
  // These are the two choices of the scale dialog: a scale fitted to the new run, or the one kept
  // from the previous run.
  d.scale_controls = {.auto_scale = 164, .same_scale = 165};
  return d;
}

}  // namespace

// The static local is built on the first call and lives until the program exits, so callers may
// keep the reference. Nobody can modify the shared copy through it.
const shell::SimulatorDescription& VaporMcDescription() {
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace vapormc
