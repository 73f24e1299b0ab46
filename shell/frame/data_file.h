// Where a program finds its data files: by bare name in the current
// directory (the installation directory when started normally), else beside
// the running executable.
#pragma once

#include <filesystem>
#include <string_view>

namespace shell {

// `name` itself when it is in the current directory or nowhere else; the
// copy beside the executable when only that one exists.
std::filesystem::path DataFilePath(std::string_view name);

}  // namespace shell
