#include "shell/material_library/material_library_writer.h"

#include <algorithm>
#include <fstream>

namespace mcshell {

std::string LibraryRecordText(std::string_view name, const std::vector<std::string_view>& keys,
                              const std::vector<std::string>& values) {
  std::string text = "[";
  text += name;
  text += "]";
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    text += "\n";
    text += keys[i];
    text += "=" + values[i] + ";";
  }
  return text;
}

bool LibraryNameAllowed(std::string_view name) { return name.find_first_of("[];") == std::string_view::npos; }

std::string RewrittenLibraryBytes(const MaterialLibrary& library, std::size_t region_begin, std::size_t region_end,
                                  const std::optional<std::string>& record) {
  const std::string& bytes = library.bytes;
  region_end = std::min(region_end, bytes.size());
  region_begin = std::min(region_begin, region_end);
  std::string result = bytes.substr(0, region_begin);
  if (record) result += "\n\n" + *record;
  result += bytes.substr(region_end);
  return result;
}

bool ReplaceLibraryFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.parent_path() / kLibraryTemporaryName;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  // rename() replaces the library in one step: there is never a moment
  // without a complete "data.blk".
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace mcshell
