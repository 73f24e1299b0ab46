// Starts ZSOLID on a real display (Xvfb in the tests), brings up a scene and
// writes a screenshot of the screen to the path given:
//   start     the window as it opens
//   percent   B(50)N(50) composed in "Atomic %"
//   refused   the "Wrong Procedure!" box of a Set with nothing typed
#include <cstdio>
#include <string>
#include <string_view>

#include "calculators/zsolid/zsolid_program.h"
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

void Click(platform::Window& window, std::initializer_list<int> ids) {
  for (int id : ids) platform::automation::ClickButton(window, id);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view scene = argc == 3 ? argv[1] : "";
  if (scene != "start" && scene != "percent" && scene != "refused") {
    std::fprintf(stderr, "usage: zsolid_screenshot start|percent|refused OUTPUT.png\n");
    return 2;
  }
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  platform::automation::Start();
  zsolid::ZsolidProgram program;
  program.Start();
  Settle();
  platform::Window& w = program.window();
  if (scene == "percent") {
    Click(w, {zsolid::kAtomicPercentRadio, 105, 223, 218, zsolid::kSetButton, 107, 223, 218, zsolid::kSetButton});
  }
  if (scene == "refused") {
    Click(w, {126});
    Settle();
    platform::automation::PhotographNextMessageBox(path);
    Click(w, {zsolid::kSetButton});
    return platform::automation::MessageBoxes().empty() ? 1 : 0;
  }
  Settle();
  return platform::automation::SaveScreenshot(path) ? 0 : 1;
}
