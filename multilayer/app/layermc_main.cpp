// LAYERMC: electron trajectories in thin films on a bulk substrate.
#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  layermc::LayerMcProgram program;
  shell::SimulatorFrame frame(layermc::LayerMcDescription(), &program);
  if (!frame.Create()) return 0;
  return application.RunMessageLoop();
}
