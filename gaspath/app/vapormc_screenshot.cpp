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
#include <cstdio>
#include <string>
#include <string_view>

#include "gaspath/app/gas_libraries.h"
#include "gaspath/app/gas_parameters_dialog.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/vapormc_program.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"

namespace {

namespace automation = platform::automation;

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

// The edit dialog of a library, reached through its selection's "Parameters".
bool PhotographEdit(platform::Window& window, const shell::LibraryDialogSpec& spec, int command,
                    std::string_view record, const std::string& path) {
  bool saved = false;
  automation::OnDialog(spec.selection_template, [&spec, record](automation::DialogDriver& d) {
    d.Paste(spec.combo, record);
    d.Click(spec.parameters_button);
  });
  automation::OnDialog(spec.edit_template, PhotographAndClose(path, saved));
  window.SendCommand(command);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: vapormc_screenshot start|parameters|zoom|gas|gasparam|specimen|specimenparam|scale|plot|"
                 "profile|nbse|ebse OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  automation::Start();
  vapormc::VaporMcProgram program;
  program.state.fixed_seed = 1996;
  shell::SimulatorFrame frame(vapormc::VaporMcDescription(), &program);
  if (!frame.Create()) return 1;
  Settle();
  platform::Window& window = frame.window();
  bool saved = false;
  if (scene == "start") {
    automation::MoveMouse(window, {190, 10});
    Settle();
    return automation::SaveScreenshot(path) ? 0 : 1;
  }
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
    if (scene != d.scene) continue;
    automation::OnDialog(d.dialog, PhotographAndClose(path, saved));
    window.SendCommand(d.command);
    return saved ? 0 : 1;
  }
  if (scene == "gasparam")
    return PhotographEdit(window, vapormc::GasLibrarySpec(), vapormc::kGasLibraryCommand, "Argon", path) ? 0 : 1;
  if (scene == "specimenparam") {
    return PhotographEdit(window, vapormc::SpecimenLibrarySpec(), vapormc::kSpecimenLibraryCommand, "Gold", path)
               ? 0
               : 1;
  }
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { d.Click(vapormc::kParametersOkButton); });
  window.SendCommand(vapormc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
      d.Paste(vapormc::kEoField, "5");
      d.Click(vapormc::kParametersOkButton);
    });
    automation::OnDialog("SCALECONTROL_DLG", PhotographAndClose(path, saved));
    window.SendCommand(vapormc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "profile") window.SendCommand(vapormc::kBeamProfileCommand);
  if (scene == "nbse") window.SendCommand(vapormc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(vapormc::kEnergyDistributionCommand);
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}
