// Starts LAYERMC on a real display (Xvfb in the tests), brings up one of its
// windows and writes a screenshot of the screen to the path given:
//   start       the start-up picture, with the Parameters button's hint
//   parameters  the parameters dialog
//   library     the material selection dialog
//   material    the material edit dialog
//   scale       the scale dialog of a second run at a lower beam voltage
//   plot        a finished run
//   nbse, ebse  the two BSE graphs after the run
//   table       the parameter table after the run
//   about       the About box
//   warning     the warning of a rejected beam voltage
#include <filesystem>

#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "multilayer/app/parameters_dialog.h"
#include "shell/frame/simulator_frame.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"

namespace {

namespace screenshots = shell::screenshots;
namespace automation = platform::automation;

// Controls of "MATERIALDATA_DLG".
constexpr int kMaterialCombo = 135;
constexpr int kMaterialEditButton = 136;

void ConfirmFromSubstrate(automation::DialogDriver& d) {
  while (!d.IsEnabled(layermc::kParametersOkButton) && !d.Ended()) d.Click(layermc::kNextButton);
  if (!d.Ended()) d.Click(layermc::kParametersOkButton);
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(
      argc, argv, "layermc_screenshot",
      {"start", "icon", "parameters", "library", "material", "about", "warning", "scale", "plot", "nbse", "ebse",
       "table"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  automation::Start();
  layermc::LayerMcProgram program;
  program.state.fixed_seed = 1997;
  shell::SimulatorFrame frame(layermc::LayerMcDescription(), &program);
  if (!frame.Create()) return 1;
  screenshots::Settle();
  platform::Window& window = frame.window();
  if (scene == "start" || scene == "icon") return screenshots::SaveWithMouseAt(window, {120, 10}, path);
  if (scene == "parameters")
    return screenshots::PhotographDialog(window, "PARAMETERS_DLG", layermc::kParametersCommand, path);
  if (scene == "library") {
    automation::OnDialog("PARAMETERS_DLG",
                         [](automation::DialogDriver& d) { d.Click(layermc::kSpecimenButton); });
    return screenshots::PhotographDialog(window, "MATERIALDATA_DLG", layermc::kParametersCommand, path);
  }
  if (scene == "material") {
    automation::OnDialog("PARAMETERS_DLG",
                         [](automation::DialogDriver& d) { d.Click(layermc::kSpecimenButton); });
    automation::OnDialog("MATERIALDATA_DLG", [](automation::DialogDriver& d) {
      d.Paste(kMaterialCombo, "Silicon carbide");
      d.Click(kMaterialEditButton);
      d.CloseFromSystemMenu();
    });
    return screenshots::PhotographDialog(window, "MATERIALPARAM_DLG", layermc::kParametersCommand, path);
  }
  if (scene == "about") {
    std::filesystem::remove(path);
    automation::PhotographNextMessageBox(path);
    window.SendCommand(layermc::LayerMcDescription().help.front().command);
    return std::filesystem::exists(path) ? 0 : 1;
  }
  if (scene == "warning") {
    std::filesystem::remove(path);
    automation::PhotographNextMessageBox(path);
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { d.Paste(layermc::kEoField, "600"); });
    window.SendCommand(layermc::kParametersCommand);
    return std::filesystem::exists(path) ? 0 : 1;
  }
  automation::OnDialog("PARAMETERS_DLG", ConfirmFromSubstrate);
  window.SendCommand(layermc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
      d.Paste(layermc::kEoField, "10");
      ConfirmFromSubstrate(d);
    });
    return screenshots::PhotographDialog(window, "SCALECONTROL_DLG", layermc::kParametersCommand, path);
  }
  if (scene == "nbse") window.SendCommand(layermc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(layermc::kEnergyDistributionCommand);
  if (scene == "table") window.SendCommand(layermc::kParameterTableCommand);
  return screenshots::SaveScreen(path);
}
