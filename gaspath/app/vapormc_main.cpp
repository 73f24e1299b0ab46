// VAPORMC: the primary beam through the gas of a low-vacuum microscope into
// a bulk specimen.
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/vapormc_program.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  vapormc::VaporMcProgram program;
  shell::SimulatorFrame frame(vapormc::VaporMcDescription(), &program);
  if (!frame.Create()) return 0;
  return application.RunMessageLoop();
}
