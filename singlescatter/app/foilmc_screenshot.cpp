// Starts FOILMC on a real display (Xvfb in the tests), brings up one of its
// windows and writes a screenshot of the screen to the path given:
//   start       the start-up picture, with the Parameters button's hint
//   parameters  the parameters dialog of a foil
//   bulk        the parameters dialog after a click on "Bulk"
//   library     the material selection dialog
//   material    the material edit dialog
//   scale       the scale dialog of a second bulk run at a lower beam voltage
//   foil        a finished foil run (the defaults)
//   plot        a finished bulk run
//   nbse, ebse  the two BSE graphs after the bulk run
#include <cstdio>
#include <string>
#include <string_view>

#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"
#include "shell/platform/message_box.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/foilmc_program.h"
#include "singlescatter/app/material_library.h"
#include "singlescatter/app/parameters_dialog.h"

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

// A bulk specimen of the default aluminium at 20 kV, 50 trajectories.
void ConfirmBulk(automation::DialogDriver& d, std::string_view eo) {
  d.Click(foilmc::kBulkRadio);
  d.Paste(foilmc::kEoField, eo);
  d.Paste(foilmc::kTrajectoriesField, "50");
  d.Click(foilmc::kParametersOkButton);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: foilmc_screenshot start|parameters|bulk|library|material|scale|foil|plot|nbse|ebse "
                 "OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  automation::Start();
  // Trajectories leaving the plot are drawn on: a fixed-seed foil's restart
  // would replay the same attempt.
  for (int i = 0; i < 20; ++i) automation::AnswerNextMessageBox(platform::kIdNo);
  foilmc::FoilMcProgram program;
  program.state.fixed_seed = 1995;
  shell::SimulatorFrame frame(foilmc::FoilMcDescription(), &program);
  if (!frame.Create()) return 1;
  Settle();
  platform::Window& window = frame.window();
  bool saved = false;
  const shell::LibraryDialogSpec& library = foilmc::MaterialLibrarySpec();
  if (scene == "start") {
    automation::MoveMouse(window, {150, 10});
    Settle();
    return automation::SaveScreenshot(path) ? 0 : 1;
  }
  if (scene == "parameters" || scene == "bulk") {
    automation::OnDialog("PARAMETERS_DLG", [&](automation::DialogDriver& d) {
      if (scene == "bulk") d.Click(foilmc::kBulkRadio);
      Settle();
      saved = automation::SaveScreenshot(path);
      d.CloseFromSystemMenu();
    });
    window.SendCommand(foilmc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "library") {
    automation::OnDialog("MATERIALDATA_DLG", PhotographAndClose(path, saved));
    window.SendCommand(foilmc::kMaterialLibraryCommand);
    return saved ? 0 : 1;
  }
  if (scene == "material") {
    automation::OnDialog("MATERIALDATA_DLG", [&library](automation::DialogDriver& d) {
      d.Paste(library.combo, "Silicon carbide");
      d.Click(library.parameters_button);
    });
    automation::OnDialog("MATERIALPARAM_DLG", PhotographAndClose(path, saved));
    window.SendCommand(foilmc::kMaterialLibraryCommand);
    return saved ? 0 : 1;
  }
  if (scene == "foil") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { d.Click(foilmc::kParametersOkButton); });
    window.SendCommand(foilmc::kParametersCommand);
    Settle();
    return automation::SaveScreenshot(path) ? 0 : 1;
  }
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { ConfirmBulk(d, "20"); });
  window.SendCommand(foilmc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { ConfirmBulk(d, "10"); });
    automation::OnDialog("SCALECONTROL_DLG", PhotographAndClose(path, saved));
    window.SendCommand(foilmc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "nbse") window.SendCommand(foilmc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(foilmc::kEnergyDistributionCommand);
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}
