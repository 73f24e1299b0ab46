// FOILMC: electron trajectories in a bulk specimen or a thin foil under a tilted beam.
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/foilmc_program.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  foilmc::FoilMcProgram program;
  shell::SimulatorFrame frame(foilmc::FoilMcDescription(), &program);
  if (!frame.Create()) return 0;
  return application.RunMessageLoop();
}
