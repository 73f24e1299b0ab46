#include "depthdist/app/data_file_warning.h"

#include "shell/platform/message_box.h"

namespace depthmc {

void ShowWarning(const platform::Window& owner, std::string_view text) {
  platform::MessageBox(&owner, text, xraydata::kDepthmcMessageCaption,
                       {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
}

void ShowDataFileWarning(const platform::Window& owner, const xraydata::FileFailure& failure) {
  ShowWarning(owner, xraydata::DepthmcMissingFileMessage(failure.file));
}

}  // namespace depthmc
