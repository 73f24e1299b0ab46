/*
 * Looks a bitmap up by path in the embedded file table, trying the program's folder before
 * common/, and decodes the first match.
 */
#include "shell/resources/bitmap_resources.h"

#include <string>

#include "shell/image/bmp_file.h"
#include "shell/resources/embedded_files.h"

namespace shell {
namespace {

const EmbeddedFile* Find(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return &file;
  }
  return nullptr;
}

}  // namespace

std::optional<platform::Surface> LoadBitmapResource(std::string_view folder, std::string_view name) {
  const std::string file_name = std::string(name) + ".bmp";
  const EmbeddedFile* file = Find(std::string(folder) + "/" + file_name);
  // The shared picture is tried only when the path is absent; a program's own file that fails to
  // decode is not replaced.
  if (file == nullptr) file = Find("common/" + file_name);
  if (file == nullptr) return std::nullopt;
  return DecodeBmp({file->bytes, file->size});
}

}  // namespace shell
