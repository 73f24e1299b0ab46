// Runs the demonstration on a real display (Xvfb in the tests), brings up a
// scene and writes a screenshot of the screen to the path given:
//   fan  a fan of lines drawn through the settings dialog and the Draw command
#include <cstdio>
#include <string>
#include <string_view>

#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"
#include "shell/platform/demo/demo_program.h"

namespace {

// Lets the window show and repaint before it is photographed.
void Settle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "fan") {
    std::fprintf(stderr, "usage: platform_demo_screenshot fan OUTPUT.png\n");
    return 2;
  }
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  platform::automation::Start();
  platform_demo::DemoProgram program;
  if (!program.Start()) return 1;
  Settle();
  platform::automation::OnDialog("DEMO_DLG", [](platform::automation::DialogDriver& d) {
    d.Type(platform_demo::kLinesField, "120");
    d.Click(platform_demo::kOkButton);
  });
  platform::automation::ChooseMenuItem(program.window(), platform_demo::kSettings);
  platform::automation::ChooseMenuItem(program.window(), platform_demo::kDraw);
  Settle();
  return platform::automation::SaveScreenshot(path) ? 0 : 1;
}
