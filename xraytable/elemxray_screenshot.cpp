// Starts ELEMXRAY on a real display (Xvfb in the tests), brings up a scene
// and writes a screenshot of the screen to the path given:
//   start     the window as it opens
//   iron      the information box of iron, typed as f, e, Enter
//   warning   the Warning box of a symbol typed with Shift
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"
#include "xraytable/elemxray_program.h"

namespace {

namespace screenshots = shell::screenshots;

constexpr int kEnter = 0x0D;
constexpr int kShift = 0x10;

}  // namespace

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(argc, argv, "elemxray_screenshot", {"start", "iron", "warning"});
  if (!args) return 2;
  const std::string_view scene = args->scene;
  const std::string& path = args->path;
  platform::Application application(argc, argv);
  platform::automation::Start();
  elemxray::ElemxrayProgram program;
  program.Start();
  screenshots::Settle();
  platform::Window& w = program.window();
  if (scene == "start") return platform::automation::SaveScreenshot(path) ? 0 : 1;
  platform::automation::PhotographNextMessageBox(path);
  if (scene == "iron") {
    for (int key : {int{'F'}, int{'E'}, kEnter}) platform::automation::PressKey(w, key);
  } else {
    for (int key : {kShift, int{'F'}, int{'E'}}) platform::automation::PressKey(w, key);
  }
  return platform::automation::MessageBoxes().size() == 1 ? 0 : 1;
}
