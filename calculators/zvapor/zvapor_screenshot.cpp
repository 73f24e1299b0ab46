// Starts ZVAPOR on a real display (Xvfb in the tests), brings up a scene and
// writes a screenshot of the screen to the path given:
//   start   the window as it opens
//   air     N2(80)O2(20) entered as the About box shows
#include "calculators/zvapor/zvapor_program.h"
#include "shell/frame/testing/screenshot_scenes.h"
#include "shell/platform/application.h"

namespace screenshots = shell::screenshots;

int main(int argc, char** argv) {
  const auto args = screenshots::ReadSceneArguments(argc, argv, "zvapor_screenshot", {"start", "air"});
  if (!args) return 2;
  platform::Application application(argc, argv);
  platform::automation::Start();
  zvapor::ZvaporProgram program;
  program.Start();
  screenshots::Settle();
  if (args->scene == "air") {
    using namespace zvapor;
    screenshots::ClickButtons(program.window(),
                              {107, kFirstAtomKey + 2, int{kSetAtomsButton}, kFirstPercentKey + 8,
                               kFirstPercentKey + 0, int{kSetPercentButton}, 108, kFirstAtomKey + 2,
                               int{kSetAtomsButton}, kFirstPercentKey + 2, kFirstPercentKey + 0,
                               int{kSetPercentButton}});
  }
  return screenshots::SaveScreen(args->path);
}
