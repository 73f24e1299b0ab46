/*
 * Gathers the file name of each entry of kAllXrayFiles into an array sized at compile time, then
 * asks the shell for the data directory holding them.
 */
#include "depthdist/app/xray_data_directory.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "depthdist/xraydata/xray_files.h"
#include "shell/records/data_file_path.h"

namespace depthmc {

std::filesystem::path XrayDataDirectory() {
  std::array<std::string_view, xraydata::kAllXrayFiles.size()> names;
  std::transform(xraydata::kAllXrayFiles.begin(), xraydata::kAllXrayFiles.end(), names.begin(), xraydata::FileName);
  return mcshell::DataDirectoryHolding(names);
}

}  // namespace depthmc
