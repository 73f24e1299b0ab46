// ZVAPOR: the mean atomic number and density of a gas or a gas mixture.
#include "calculators/zvapor/zvapor_program.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  zvapor::ZvaporProgram program;
  program.Start();
  return application.RunMessageLoop();
}
