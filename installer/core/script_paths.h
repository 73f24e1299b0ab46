// Checks and joins for the paths and file names an installation script names:
// a script is outside input, so nothing it names may lead out of its root.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// True when `path` is relative and stays below its root: not empty, no leading
// "/" or "\", no drive prefix ("C:"), no ".." component, no control
// character. "." is the root itself. Both "/" and "\" separate components.
bool PathStaysInRoot(std::string_view path);

// True when `name` is a single plain file name: not empty, not "." or "..",
// no "/", "\", ":" or control character.
bool IsPlainFileName(std::string_view name);

// `root` when `path` is ".", else `root`, one "/" unless `root` ends with one,
// and `path` with its "\" separators turned into "/".
std::string JoinScriptPath(std::string_view root, std::string_view path);

}  // namespace installer
