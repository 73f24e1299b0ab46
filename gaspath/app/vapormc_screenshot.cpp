// Starts VAPORMC on a real display (Xvfb in the tests), brings up one of its
// windows and writes a screenshot of the screen to the path given:
//   start          the start-up picture, with the Parameters button's hint
//   parameters     the parameters dialog
//   zoom           the zooming-out factor dialog
//   gas, gasparam  the gas library's selection and edit dialogs
//   specimen, specimenparam  the specimen library's
//   scale          the scale dialog of a second run at a lower beam voltage
//   plot           a finished run
//   profile, nbse, ebse  the three views after the run
#include "gaspath/app/gas_libraries.h"
#include "gaspath/app/gas_parameters_dialog.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/vapormc_program.h"
#include "shell/frame/simulator_frame.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"

namespace screenshots = shell::screenshots;
namespace automation = platform::automation;

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(argc, argv, "vapormc_screenshot",
                                                    {"start", "parameters", "zoom", "gas", "gasparam", "specimen",
                                                     "specimenparam", "scale", "plot", "profile", "nbse", "ebse"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  automation::Start();
  vapormc::VaporMcProgram program;
  program.state.fixed_seed = 1996;
  shell::SimulatorFrame frame(vapormc::VaporMcDescription(), &program);
  if (!frame.Create()) return 1;
  screenshots::Settle();
  platform::Window& window = frame.window();
  if (scene == "start") return screenshots::SaveWithMouseAt(window, {190, 10}, path);
  const struct {
    std::string_view scene;
    const char* dialog;
    int command;
  } kDialogs[] = {
      {"parameters", "PARAMETERS_DLG", vapormc::kParametersCommand},
      {"zoom", "MAGSELECTION_DLG", vapormc::kZoomFactorCommand},
      {"gas", "GASDATA_DLG", vapormc::kGasLibraryCommand},
      {"specimen", "BULKDATA_DLG", vapormc::kSpecimenLibraryCommand},
  };
  for (const auto& d : kDialogs) {
    if (scene == d.scene) return screenshots::PhotographDialog(window, d.dialog, d.command, path);
  }
  if (scene == "gasparam") {
    return screenshots::PhotographLibraryEdit(window, vapormc::GasLibraryDefinition(), vapormc::kGasLibraryCommand,
                                              "Argon", path);
  }
  if (scene == "specimenparam") {
    return screenshots::PhotographLibraryEdit(window, vapormc::SpecimenLibraryDefinition(),
                                              vapormc::kSpecimenLibraryCommand, "Gold", path);
  }
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { d.Click(vapormc::kParametersOkButton); });
  window.SendCommand(vapormc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
      d.Paste(vapormc::kEoField, "5");
      d.Click(vapormc::kParametersOkButton);
    });
    return screenshots::PhotographDialog(window, "SCALECONTROL_DLG", vapormc::kParametersCommand, path);
  }
  if (scene == "profile") window.SendCommand(vapormc::kBeamProfileCommand);
  if (scene == "nbse") window.SendCommand(vapormc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(vapormc::kEnergyDistributionCommand);
  return screenshots::SaveScreen(path);
}
