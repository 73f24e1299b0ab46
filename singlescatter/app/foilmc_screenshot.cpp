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
#include "shell/frame/simulator_frame.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"
#include "shell/platform/message_box.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/foilmc_program.h"
#include "singlescatter/app/material_library.h"
#include "singlescatter/app/parameters_dialog.h"

namespace {

namespace screenshots = shell::screenshots;
namespace automation = platform::automation;

// A bulk specimen of the default aluminium at 20 kV, 50 trajectories.
void ConfirmBulk(automation::DialogDriver& d, std::string_view eo) {
  d.Click(foilmc::kBulkRadio);
  d.Paste(foilmc::kEoField, eo);
  d.Paste(foilmc::kTrajectoriesField, "50");
  d.Click(foilmc::kParametersOkButton);
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(
      argc, argv, "foilmc_screenshot",
      {"start", "parameters", "bulk", "library", "material", "scale", "foil", "plot", "nbse", "ebse"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  automation::Start();
  // Trajectories leaving the plot are drawn on: a fixed-seed foil's restart
  // would replay the same attempt.
  for (int i = 0; i < 20; ++i) automation::AnswerNextMessageBox(platform::kIdNo);
  foilmc::FoilMcProgram program;
  program.state.fixed_seed = 1995;
  shell::SimulatorFrame frame(foilmc::FoilMcDescription(), &program);
  if (!frame.Create()) return 1;
  screenshots::Settle();
  platform::Window& window = frame.window();
  if (scene == "start") return screenshots::SaveWithMouseAt(window, {150, 10}, path);
  if (scene == "parameters")
    return screenshots::PhotographDialog(window, "PARAMETERS_DLG", foilmc::kParametersCommand, path);
  if (scene == "bulk") {
    bool saved = false;
    automation::OnDialog("PARAMETERS_DLG", [&](automation::DialogDriver& d) {
      d.Click(foilmc::kBulkRadio);
      screenshots::PhotographAndClose(path, saved)(d);
    });
    window.SendCommand(foilmc::kParametersCommand);
    return saved ? 0 : 1;
  }
  if (scene == "library")
    return screenshots::PhotographDialog(window, "MATERIALDATA_DLG", foilmc::kMaterialLibraryCommand, path);
  if (scene == "material") {
    return screenshots::PhotographLibraryEdit(window, foilmc::MaterialLibraryDefinition(),
                                              foilmc::kMaterialLibraryCommand, "Silicon carbide", path);
  }
  if (scene == "foil") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { d.Click(foilmc::kParametersOkButton); });
    window.SendCommand(foilmc::kParametersCommand);
    return screenshots::SaveScreen(path);
  }
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { ConfirmBulk(d, "20"); });
  window.SendCommand(foilmc::kParametersCommand);
  if (scene == "scale") {
    automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) { ConfirmBulk(d, "10"); });
    return screenshots::PhotographDialog(window, "SCALECONTROL_DLG", foilmc::kParametersCommand, path);
  }
  if (scene == "nbse") window.SendCommand(foilmc::kSpatialDistributionCommand);
  if (scene == "ebse") window.SendCommand(foilmc::kEnergyDistributionCommand);
  return screenshots::SaveScreen(path);
}
