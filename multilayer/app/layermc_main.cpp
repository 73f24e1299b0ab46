// LAYERMC: electron trajectories in thin films on a bulk substrate.
#include "multilayer/app/layermc_description.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  shell::SimulatorFrame frame(layermc::LayerMcDescription());
  if (!frame.Create()) return 0;
  return application.RunMessageLoop();
}
