// Starts DEPTHMC on a real display (Xvfb in the tests), brings up one of its
// windows and writes a screenshot of the screen to the path given:
//   start       the start-up picture, with the Specimen button's hint
//   specimen    the Specimen Selection dialog
//   parameters  the Parameters dialog
//   plot        a finished run of copper at 20 kV with the depth bars
//   curves      the phi(rho z) and f(chi) curves of that run
#include <cstdio>
#include <string>
#include <string_view>

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/specimen_selection.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: depthmc_screenshot start|specimen|parameters|plot|curves OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  automation::Start();
  depthmc::DepthMcProgram program;
  program.state.fixed_seed = 1996;
  shell::SimulatorFrame frame(depthmc::DepthMcDescription(), &program);
  if (!frame.Create()) return 1;
  Settle();
  platform::Window& window = frame.window();
  bool saved = false;
  if (scene == "start") {
    automation::MoveMouse(window, {120, 10});
    Settle();
    return automation::SaveScreenshot(path) ? 0 : 1;
  }
  if (scene == "specimen") {
    automation::OnDialog("SPECIMENSELECT_DLG", PhotographAndClose(path, saved));
    window.SendCommand(depthmc::kSpecimenCommand);
    return saved ? 0 : 1;
  }
  if (scene == "parameters") {
    automation::OnDialog("PARAMETERS_DLG", PhotographAndClose(path, saved));
    window.SendCommand(depthmc::kParametersCommand);
    return saved ? 0 : 1;
  }
  automation::OnDialog("SPECIMENSELECT_DLG", [](automation::DialogDriver& d) {
    d.Click(depthmc::kElementButtonBase + 29);
  });
  window.SendCommand(depthmc::kSpecimenCommand);
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
    d.Paste(depthmc::kEoField, "20");
    d.Click(depthmc::kBarsYes);
    d.Click(depthmc::kParametersOk);
  });
  window.SendCommand(depthmc::kParametersCommand);
  if (scene == "curves") window.SendCommand(depthmc::kPhiChiCommand);
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}
