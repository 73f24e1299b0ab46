#include "multilayer/app/layermc_description.h"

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

shell::SimulatorDescription MakeDescription() {
  shell::SimulatorDescription d;
  d.class_name = kTitle;
  d.title = kTitle;
  d.resource_folder = "layermc";
  d.menu = {
      "IMENU_1",
      {
          MenuItem::Popup("&File", {MenuItem::Command("Save &As...", shell::kSaveAsCommand),
                                    MenuItem::Separator(),
                                    MenuItem::Command("Printer Set&up...", shell::kPrinterSetupCommand),
                                    MenuItem::Command("Print &Zoom...", shell::kPrintZoomCommand),
                                    MenuItem::Command("&Print...", shell::kPrintCommand),
                                    MenuItem::Separator(),
                                    MenuItem::Command("&Exit", shell::kExitCommand)}),
          MenuItem::Popup("&Edit", {MenuItem::Command("&Copy", shell::kCopyCommand)}),
          MenuItem::Popup("&Monte Carlo", {MenuItem::Command("&Parameters...", kParametersCommand),
                                           MenuItem::Separator(),
                                           MenuItem::Command("Parameter &Table", kParameterTableCommand, true),
                                           MenuItem::Command("&N(BSE)", kSpatialDistributionCommand, true),
                                           MenuItem::Command("&E(BSE)", kEnergyDistributionCommand, true)}),
          MenuItem::Popup("&Tools", {MenuItem::Popup("&Calculator", {MenuItem::Command("&Solid...", 110)}),
                                     MenuItem::Command("&X-ray Information...", 111),
                                     MenuItem::Command("&Image Capture...", 112),
                                     MenuItem::Command("&Bitmap Viewer...", 113),
                                     MenuItem::Separator(),
                                     MenuItem::Command("MS &Windows...", 150)}),
          MenuItem::Popup("&Help",
                          {MenuItem::Command("&About...", 114), MenuItem::Command("How to &Use...", 115),
                           MenuItem::Command("&Version...", 116)},
                          true),
      }};
  d.buttons = {
      {144, 0, 16, "Gap", 0, ButtonEnabled::kNever, ""},
      {145, 16, 32, "SaveAs", shell::kSaveAsCommand, ButtonEnabled::kWithPlot, "Save As"},
      {146, 48, 32, "Print", shell::kPrintCommand, ButtonEnabled::kWithPlot, "Print"},
      {147, 80, 32, "Copy", shell::kCopyCommand, ButtonEnabled::kWithPlot, "Copy"},
      {148, 112, 32, "Icon", kParametersCommand, ButtonEnabled::kAlways, "Parameters"},
      {149, 144, 0, "Space", 0, ButtonEnabled::kNever, ""},
  };
  d.hint_x = 160;
  d.tools = {
      {110, "zsolid_w.exe", "Cannot execute ZSOLID_W.EXE."},
      {111, "elemxray2.exe", "Cannot execute ELEMXRAY2.EXE."},
      {112, "snapimg2.exe", "Cannot execute SNAPIMG2.EXE."},
      {113, "picview2.exe", "Cannot execute PICVIEW2.EXE."},
  };
  d.language_command = 150;
  d.help = {{114, "About", kAbout}, {115, "How to Use", kHowToUse}, {116, "Version", kVersion}};
  d.print_job_name = "M.L. MC Simulation";
  d.print_zoom_controls = {.scroll_bar = 117, .edit = 118, .ok = 119, .cancel = 120};
  d.language_controls = {.english = 151, .japanese = 152};
  d.scale_controls = {.auto_scale = 154, .same_scale = 155};
  return d;
}

}  // namespace

const shell::SimulatorDescription& LayerMcDescription() {
  static const shell::SimulatorDescription description = MakeDescription();
  return description;
}

}  // namespace layermc
