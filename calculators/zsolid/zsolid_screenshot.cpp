// Starts ZSOLID on a real display (Xvfb in the tests), brings up a scene and
// writes a screenshot of the screen to the path given:
//   start     the window as it opens
//   percent   B(50)N(50) composed in "Atomic %"
//   refused   the "Wrong Procedure!" box of a Set with nothing typed
#include "calculators/zsolid/zsolid_program.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"

namespace screenshots = shell::screenshots;

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(argc, argv, "zsolid_screenshot", {"start", "percent", "refused"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  platform::automation::Start();
  zsolid::ZsolidProgram program;
  program.Start();
  screenshots::Settle();
  platform::Window& w = program.window();
  if (scene == "percent") {
    screenshots::ClickButtons(
        w, {zsolid::kAtomicPercentRadio, 105, 223, 218, zsolid::kSetButton, 107, 223, 218, zsolid::kSetButton});
  }
  if (scene == "refused") {
    screenshots::ClickButtons(w, {126});
    screenshots::Settle();
    platform::automation::PhotographNextMessageBox(path);
    screenshots::ClickButtons(w, {zsolid::kSetButton});
    return platform::automation::MessageBoxes().empty() ? 1 : 0;
  }
  return screenshots::SaveScreen(path);
}
