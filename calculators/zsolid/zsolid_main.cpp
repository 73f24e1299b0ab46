// ZSOLID: the mean atomic number and weight of a solid compound or alloy.
#include "calculators/zsolid/zsolid_program.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  zsolid::ZsolidProgram program;
  program.Start();
  return application.RunMessageLoop();
}
