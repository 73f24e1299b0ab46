/*
 * Words DEPTHMC's message for the failed file and shows it in the shell's value warning box.
 */
#include "depthdist/app/data_file_warning.h"

#include "shell/frame/parameters_loop.h"

namespace depthmc {

void ShowDataFileWarning(const platform::Window& owner, const xraydata::FileFailure& failure) {
  shell::ShowValueWarning(owner, xraydata::DepthmcMissingFileMessage(failure.file));
}

}  // namespace depthmc
