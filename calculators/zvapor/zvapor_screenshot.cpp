// Starts ZVAPOR on a real display (Xvfb in the tests), brings up a scene and
// writes a screenshot of the screen to the path given:
//   start   the window as it opens
//   air     N2(80)O2(20) entered as the About box shows
#include <cstdio>
#include <string>
#include <string_view>

#include "calculators/zvapor/zvapor_program.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"

namespace {

void Settle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view scene = argc == 3 ? argv[1] : "";
  if (scene != "start" && scene != "air") {
    std::fprintf(stderr, "usage: zvapor_screenshot start|air OUTPUT.png\n");
    return 2;
  }
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  platform::automation::Start();
  zvapor::ZvaporProgram program;
  program.Start();
  Settle();
  if (scene == "air") {
    using namespace zvapor;
    for (int id : {107, kFirstAtomKey + 2, int{kSetAtomsButton}, kFirstPercentKey + 8, kFirstPercentKey + 0,
                   int{kSetPercentButton}, 108, kFirstAtomKey + 2, int{kSetAtomsButton}, kFirstPercentKey + 2,
                   kFirstPercentKey + 0, int{kSetPercentButton}}) {
      platform::automation::ClickButton(program.window(), id);
    }
  }
  Settle();
  return platform::automation::SaveScreenshot(path) ? 0 : 1;
}
