// The "WARNING" box that names a data file DEPTHMC could not use.
#pragma once

#include "depthdist/xraydata/xray_lookups.h"
#include "shell/platform/window.h"

namespace depthmc {

void ShowDataFileWarning(const platform::Window& owner, const xraydata::FileFailure& failure);

}  // namespace depthmc
