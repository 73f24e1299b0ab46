/*
 * Turns library text into records that remember where they lie in it, so that a writer can replace
 * one and copy the rest. ReadMaterialLibrary loads the bytes unchanged and passes them to
 * ParseMaterialLibrary, which finds the brackets and leaves the values to ReadValues; FindMaterial
 * then searches the result.
 */
#include "shell/material_library/material_library.h"

#include <fstream>

namespace mcshell {
namespace {

std::size_t BeginOfRecord(const std::string& bytes, std::size_t open_bracket) {
  const std::size_t delimiter = bytes.find_last_of(";*", open_bracket);
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

// Reads up to value_count values from `position` on; returns the offset just
// after the last ";" read, or the file's size when it ends first.
std::size_t ReadValues(const std::string& bytes, std::size_t position, int value_count,
                       std::vector<std::string>& values) {
  for (int i = 0; i < value_count; ++i) {
    const std::size_t equals = bytes.find('=', position);
    // Values read before the text ran out stay in the list, so its length shows an incomplete
    // record.
    if (equals == std::string::npos) return bytes.size();
    const std::size_t semicolon = bytes.find(';', equals + 1);
    if (semicolon == std::string::npos) return bytes.size();
    values.push_back(bytes.substr(equals + 1, semicolon - equals - 1));
    position = semicolon + 1;
  }
  return position;
}

}  // namespace

MaterialLibrary ParseMaterialLibrary(std::string bytes, int value_count) {
  MaterialLibrary library;
  library.bytes = std::move(bytes);
  const std::string& text = library.bytes;

  std::size_t position = 0;
  while (true) {
    const std::size_t open = text.find('[', position);
    if (open == std::string::npos) break;
    const std::size_t close = text.find(']', open + 1);
    if (close == std::string::npos) break;
    MaterialRecord record;
    record.name = text.substr(open + 1, close - open - 1);
    record.begin = BeginOfRecord(text, open);
    record.end = ReadValues(text, close + 1, value_count, record.values);
    library.records.push_back(std::move(record));
    // The search resumes after the name, not after the values, so a record short of values does
    // not hide the next one: in "[A][B] x=1;" with one value per record, both are found and both
    // hold "1".
    position = close + 1;
  }

  const std::size_t last_semicolon = text.rfind(';');
  library.append_at = last_semicolon == std::string::npos ? text.size() : last_semicolon + 1;
  return library;
}

std::optional<MaterialLibrary> ReadMaterialLibrary(const std::filesystem::path& path, int value_count) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  // read() turns a failing read (a directory of that name) into the bad
  // state, where reading through the buffer would throw.
  std::string bytes;
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) bytes.append(buffer, file.gcount());
  // A short last block sets only the end and fail states, so reaching the end of the file is not
  // an error here.
  if (file.bad()) return std::nullopt;
  return ParseMaterialLibrary(std::move(bytes), value_count);
}

// The pointer refers into `library` and is valid only while its records stay in place.
const MaterialRecord* FindMaterial(const MaterialLibrary& library, std::string_view text) {
  for (const MaterialRecord& record : library.records) {
    if (record.name.find(text) != std::string::npos) return &record;
  }
  return nullptr;
}

}  // namespace mcshell
