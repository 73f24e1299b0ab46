// SNAPIMG: captures an area of the screen, and saves, copies and prints it.
#include "capture/snapimg_program.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  snapimg::SnapImgProgram program;
  if (!program.Start()) return 0;
  return application.RunMessageLoop();
}
