/*
 * Builds the constant data from which the shell's frame gets DEPTHMC's menu, icon bar, help texts
 * and control ids. MakeDescription starts from the shell's BasicDescription and then adds the icon
 * bar, hint position and print settings; DepthMcDescription builds the result once and hands out
 * the same object. Menu items and buttons carry the same command ids, which
 * DepthMcProgram::OnProgramCommand switches on.
 */
#include "depthdist/app/depthmc_description.h"

#include "shell/frame/common_commands.h"

namespace depthmc {
namespace {

using platform::MenuItem;
using shell::ButtonEnabled;

constexpr char kTitle[] = "Phi-Ro-Z Monte Carlo Simulation";

// Adjacent literals join into one string, so each line of the box needs its own newline escape.
constexpr char kAbout[] =
    "        *** Phi-Ro-Z Monte Carlo Simulation ***\n"
    "\n"
    " Basic bulk sample Monte Carlo Simulation with\n"
    " x-ray photon plotting and computation of phi-ro-z\n"
    " and f(chi) curves for x-rays, originally developed\n"
    " on the plural-scattering model, March, 1994.\n"
    "\n"
    " Reort bugs and suggestions would be appreciated.\n"
    "\n"
    "September, 1996\n"
    "\n"
    " One of the Monte Carlo simulators of this suite\n"
    " for scanning electron microscopes and\n"
    " electron-probe microanalysers,\n"
    " for the analysis of light elements and low voltages.";

constexpr char kHowToUse[] =
    "                *******  COMMANDS  *******\n"
    "File\n"
    "  *Save As        : Saves the Bitmap (DIB) with a filename.\n"
    "  *Printer Setup : Allows printer section and driver setup.\n"
    "  *Print Zoom    : Sets the print zooming factor.\n"
    "  *Print              : Prints the Bitmap.\n"
    "  *Exit               : Closes MC application.\n"
    "Edit\n"
    "  *Copy             : Copies the image (DDB) to the Clipboard.\n"
    "Monte Carlo\n"
    "  *Specimen       : Sets a specimen for MC calculation.\n"
    "  *Parameters    : Sets parameters for MC calculation.\n"
    "  *Phi(Ro*Z)       : Displays Phi(Ro*Z) and f(chi) graphs.\n"
    "Tools\n"
    "  *X-ray Information   : Shows x-ray information.\n"
    "  *Image Capture      : Executes Image Capture.\n"
    "  *Bitmap Viewer       : Executes Bitmap Viewer.\n"
    "  *MS Windows        : Selects MS Windows in use.\n";

constexpr char kVersion[] =
    "        Phi-Ro-Z\n"
    "Monte Carlo Simulation\n"
    "\n"
    "       Version 1.59E\n"
    "\n"
    " Part of the Monte Carlo simulation suite\n"
    " for electron microscopy.";

// These ids stay clear of 107, 108 and 139, the program's own commands, and of the button and
// dialog ids below; check a new id against all of them.
constexpr shell::ToolsCommands kTools{
    .xray_information = 109,
    .image_capture = 110,
    .bitmap_viewer = 111,
    .language = 136,
};
constexpr shell::HelpCommands kHelp{.about = 112, .how_to_use = 113, .version = 114};

shell::SimulatorDescription MakeDescription() {
  // The extra argument on the last item sets it apart from the other two commands: RunPhiRhoZ
  // enables it once a run has begun its plot.
  shell::SimulatorDescription d = shell::BasicDescription({
      .title = kTitle,
      .resource_folder = "depthmc",
      .monte_carlo_items = {MenuItem::Command("&Specimen...", kSpecimenCommand),
                            MenuItem::Separator(),
                            MenuItem::Command("&Parameters...", kParametersCommand),
                            MenuItem::Command("Phi(&Ro*Z)", kPhiChiCommand, true)},
      .tools = kTools,
      .help = kHelp,
      .about = kAbout,
      .how_to_use = kHowToUse,
      .version = kVersion,
  });
  d.buttons = shell::ImageButtons(128);
  // The x positions step by 32 (112, 144, 176, then the space at 208), so an inserted button
  // shifts the later ones and hint_x.
  d.buttons.push_back({132, 112, 32, "Specimen", kSpecimenCommand, ButtonEnabled::kAlways, "Specimen"});
  d.buttons.push_back({133, 144, 32, "PRZ", kParametersCommand, ButtonEnabled::kAlways, "Parameters"});
  // The curves come from a finished run, hence kWithPlot where the two dialogs' buttons are
  // kAlways.
  d.buttons.push_back({134, 176, 32, "Fchi", kPhiChiCommand, ButtonEnabled::kWithPlot, "Phi(Ro*Z)"});
  d.buttons.push_back(shell::SpaceButton(135, 208));
  d.hint_x = 224;
  d.print_job_name = "Phi-Ro-Z MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 115, .edit = 116, .ok = 117, .cancel = 118};
  d.language_controls = {.english = 137, .japanese = 138};
  return d;
}

}  // namespace

// The local static is built on the first call and lives until the program exits, so the frame may
// keep the reference.
const shell::SimulatorDescription& DepthMcDescription() {
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace depthmc
