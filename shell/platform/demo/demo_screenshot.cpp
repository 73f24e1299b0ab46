// Runs the demonstration on a real display (Xvfb in the tests), brings up a
// scene and writes a screenshot of the screen to the path given:
//   fan  a fan of lines drawn through the settings dialog and the Draw command
#include <QTimer>
#include <cstdio>
#include <string>
#include <string_view>

#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/demo/demo_program.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "fan") {
    std::fprintf(stderr, "usage: platform_demo_screenshot fan OUTPUT.png\n");
    return 2;
  }
  platform::Application application(argc, argv);
  platform::automation::Start();
  platform_demo::DemoProgram program;
  if (!program.Start()) return 1;
  platform::automation::OnDialog("DEMO_DLG", [](platform::automation::DialogDriver& d) {
    d.Type(platform_demo::kLinesField, "120");
    d.Click(platform_demo::kOkButton);
  });
  const std::string path = argv[2];
  int status = 1;
  QTimer::singleShot(300, [&] {
    platform::automation::ChooseMenuItem(program.window(), platform_demo::kSettings);
    platform::automation::ChooseMenuItem(program.window(), platform_demo::kDraw);
    QTimer::singleShot(300, [&] {
      status = platform::automation::SaveScreenshot(path) ? 0 : 1;
      platform::PostQuitMessage(status);
    });
  });
  application.RunMessageLoop();
  return status;
}
