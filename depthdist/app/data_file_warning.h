// The "WARNING" box that names a data file DEPTHMC could not use.
#pragma once

#include "depthdist/xraydata/xray_lookups.h"
#include "shell/platform/window.h"

namespace depthmc {

void ShowDataFileWarning(const platform::Window& owner, const xraydata::FileFailure& failure);

// A "WARNING" box with the exclamation icon and an OK button.
void ShowWarning(const platform::Window& owner, std::string_view text);

}  // namespace depthmc
