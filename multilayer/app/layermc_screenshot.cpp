// Starts LAYERMC on a real display (Xvfb in the tests), points at the
// Parameters button so that its hint shows, and writes a screenshot of the
// screen to the path given.
#include <cstdio>

#include "multilayer/app/layermc_description.h"
#include "shell/frame/simulator_frame.h"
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
  if (argc != 2) {
    std::fprintf(stderr, "usage: layermc_screenshot OUTPUT.png\n");
    return 2;
  }
  platform::Application application(argc, argv);
  platform::automation::Start();
  shell::SimulatorFrame frame(layermc::LayerMcDescription());
  if (!frame.Create()) return 1;
  Settle();
  platform::automation::MoveMouse(frame.window(), {120, 10});
  Settle();
  return platform::automation::SaveScreenshot(argv[1]) ? 0 : 1;
}
