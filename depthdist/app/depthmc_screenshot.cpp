// Starts DEPTHMC on a real display (Xvfb in the tests), brings up one of its
// windows and writes a screenshot of the screen to the path given:
//   start       the start-up picture, with the Specimen button's hint
//   specimen    the Specimen Selection dialog
//   parameters  the Parameters dialog
//   plot        a finished run of copper at 20 kV with the depth bars
//   curves      the phi(rho z) and f(chi) curves of that run
#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/specimen_selection.h"
#include "shell/frame/simulator_frame.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"

namespace screenshots = shell::screenshots;
namespace automation = platform::automation;

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(argc, argv, "depthmc_screenshot",
                                                    {"start", "specimen", "parameters", "plot", "curves"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  automation::Start();
  depthmc::DepthMcProgram program;
  program.state.fixed_seed = 1996;
  shell::SimulatorFrame frame(depthmc::DepthMcDescription(), &program);
  if (!frame.Create()) return 1;
  screenshots::Settle();
  platform::Window& window = frame.window();
  if (scene == "start") return screenshots::SaveWithMouseAt(window, {120, 10}, path);
  if (scene == "specimen")
    return screenshots::PhotographDialog(window, "SPECIMENSELECT_DLG", depthmc::kSpecimenCommand, path);
  if (scene == "parameters")
    return screenshots::PhotographDialog(window, "PARAMETERS_DLG", depthmc::kParametersCommand, path);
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
  return screenshots::SaveScreen(path);
}
