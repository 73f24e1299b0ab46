// INSTALL: installs the suite from its distribution disks. Started from the
// first disk; takes no arguments.
#include "installer/app/run_installer.h"
#include "shell/platform/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  return installer::RunInstaller();
}
