/*
 * Resolves a data file's path by probing with error codes, so a failed probe falls through to the
 * bare name instead of throwing.
 */
#include "shell/frame/data_file.h"

namespace shell {

std::filesystem::path DataFilePath(std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path bare(name);
  std::error_code error;
  if (fs::exists(bare, error)) return bare;
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path() / bare;
  if (!error && fs::exists(beside, error)) return beside;
  return bare;
}

}  // namespace shell
