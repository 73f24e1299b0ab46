/*
 * Probes directories for the complete set of X-ray files and settles on the first hit, so one that
 * holds only some of them is passed over.
 */
#include "batch/depth_data_directory.h"

#include <array>
#include <system_error>

#include "depthdist/xraydata/xray_files.h"

namespace mcsim {
namespace {

bool HoldsXrayFiles(const std::filesystem::path& directory) {
  using xraydata::XrayFile;
  constexpr std::array kFiles = {XrayFile::kAn, XrayFile::kAw,  XrayFile::kAro, XrayFile::kKa, XrayFile::kLa,
                                 XrayFile::kMa, XrayFile::kKab, XrayFile::kLab, XrayFile::kMab};
  // With an error_code a failed lookup counts as a missing file instead of throwing.
  std::error_code error;
  for (const XrayFile file : kFiles)
    if (!std::filesystem::is_regular_file(directory / xraydata::FileName(file), error)) return false;
  return true;
}

}  // namespace

std::filesystem::path DepthDataDirectory(std::string_view option) {
  // Returned without probing, even if files are missing from it.
  if (!option.empty()) return std::filesystem::path(option);
  const std::filesystem::path current = ".";
  if (HoldsXrayFiles(current)) return current;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // For /opt/build/batch/mcsim the candidates are /opt/build/batch and its ../../data, returned
    // as /opt/data.
    const std::filesystem::path beside = executable.parent_path();
    for (const std::filesystem::path& candidate : {beside, beside / ".." / ".." / "data"})
      if (HoldsXrayFiles(candidate)) return candidate.lexically_normal();
  }
  return current;
}

}  // namespace mcsim
