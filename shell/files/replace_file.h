// Writing a whole file safely: the bytes go to a new temporary file in the
// target's directory, which is then renamed over the target in one step, so
// the target is always either the old file or the complete new one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace shell {

enum class ReplaceFileResult {
  kOk,
  kCreateFailed,  // no temporary file could be made in the directory
  kWriteFailed,   // the bytes did not all reach the disk
  kRenameFailed,  // the new file could not take the target's place
};

// Nothing is left behind on failure: the target stays as it was.
ReplaceFileResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes `bytes` as the file `path` names, as a program's output: a regular
// file, or one that does not exist yet, is replaced whole as ReplaceFile does
// (through a symbolic link, the file it names), keeping the permissions of
// the file it replaces; a device or a pipe, such as /dev/null, cannot be
// replaced and is written in place.
ReplaceFileResult WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace shell
