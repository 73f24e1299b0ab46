// The files of the repository's resources/ folder, built into the programs
// so that they find their bitmaps wherever they are installed.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace shell {

struct EmbeddedFile {
  std::string_view path;  // relative to resources/, e.g. "common/GapUp.bmp"
  const unsigned char* bytes;
  std::size_t size;
};

std::span<const EmbeddedFile> EmbeddedFiles();

}  // namespace shell
