// The platform demonstration: Demo > Settings, Demo > Draw, Escape to stop.
#include "shell/platform/application.h"
#include "shell/platform/demo/demo_program.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  platform_demo::DemoProgram program;
  if (!program.Start()) return 0;
  return application.RunMessageLoop();
}
