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
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "multilayer/app/parameters_dialog.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"

namespace {

namespace automation = platform::automation;

// Controls of "MATERIALDATA_DLG".
constexpr int kMaterialCombo = 135;
constexpr int kMaterialEditButton = 136;

void Settle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

// Photographs the dialog once it shows, then closes it.
automation::DialogScript PhotographAndClose(const std::string& path, bool& saved) {
  return [&path, &saved](automation::DialogDriver& d) {
    Settle();
    saved = automation::SaveScreenshot(path);
    d.CloseFromSystemMenu();
  };
}

void ConfirmFromSubstrate(automation::DialogDriver& d) {
  while (!d.IsEnabled(layermc::kParametersOkButton) && !d.Ended()) d.Click(layermc::kNextButton);
  if (!d.Ended()) d.Click(layermc::kParametersOkButton);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: layermc_screenshot start|icon|parameters|library|material|about|scale|plot|nbse|ebse|table OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  automation::Start();
  layermc::LayerMcProgram program;
  program.state.fixed_seed = 1997;
  shell::SimulatorFrame frame(layermc::LayerMcDescription(), &program);
  if (!frame.Create()) return 1;
  Settle();
  platform::Window& window = frame.window();
  bool saved = false;
  if (scene == "start" || scene == "icon") {
    automation::MoveMouse(window, {120, 10});
    Settle();
    return automation::SaveScreenshot(path) ? 0 : 1;
  }
  if (scene == "parameters") {
    automation::OnDialog("PARAMETERS_DLG", PhotographAndClose(path, saved));
    window.SendCommand(layermc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "library") {
    automation::OnDialog("PARAMETERS_DLG",
                         [](automation::DialogDriver& d) { d.Click(layermc::kSpecimenButton); });
    automation::OnDialog("MATERIALDATA_DLG", PhotographAndClose(path, saved));
    window.SendCommand(layermc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "material") {
    automation::OnDialog("PARAMETERS_DLG",
                         [](automation::DialogDriver& d) { d.Click(layermc::kSpecimenButton); });
    automation::OnDialog("MATERIALDATA_DLG", [](automation::DialogDriver& d) {
      d.Paste(kMaterialCombo, "Silicon carbide");
      d.Click(kMaterialEditButton);
      d.CloseFromSystemMenu();
    });
    automation::OnDialog("MATERIALPARAM_DLG", PhotographAndClose(path, saved));
    window.SendCommand(layermc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "about") {
    std::filesystem::remove(path);
    automation::PhotographNextMessageBox(path);
    window.SendCommand(layermc::LayerMcDescription().help.front().command);
    return std::filesystem::exists(path) ? 0 : 1;
  }
  automation::OnDialog("PARAMETERS_DLG", ConfirmFromSubstrate);
  window.SendCommand(layermc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
      d.Paste(layermc::kEoField, "10");
      ConfirmFromSubstrate(d);
    });
    automation::OnDialog("SCALECONTROL_DLG", PhotographAndClose(path, saved));
    window.SendCommand(layermc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "nbse") window.SendCommand(layermc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(layermc::kEnergyDistributionCommand);
  if (scene == "table") window.SendCommand(layermc::kParameterTableCommand);
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}
