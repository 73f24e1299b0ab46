// DEPTHMC: X-ray depth distributions, phi(rho z) and f(chi), in a bulk element.
#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  depthmc::DepthMcProgram program;
  shell::SimulatorFrame frame(depthmc::DepthMcDescription(), &program);
  if (!frame.Create()) return 0;
  return application.RunMessageLoop();
}
