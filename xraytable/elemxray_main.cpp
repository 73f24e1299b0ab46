// ELEMXRAY: the X-ray lines and absorption edges of the elements hydrogen to
// uranium, on a periodic table.
#include "shell/platform/application.h"
#include "xraytable/elemxray_program.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  elemxray::ElemxrayProgram program;
  program.Start();
  return application.RunMessageLoop();
}
