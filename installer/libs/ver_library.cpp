// The version library: the find, install and version-query services of the
// installer's core behind the C interface the installer binds by name.
#include <cstring>
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "installer/core/language_names.h"
#include "installer/core/version_file.h"
#include "installer/core/version_install.h"
#include "installer/core/version_resource.h"
#include "installer/libs/library_interface.h"

namespace {

// Copies `text` with its terminator into a buffer of *size bytes; false (and
// *size the size needed) when it does not fit.
bool CopyOut(const std::string& text, char* buffer, std::uint32_t* size) {
  // The terminator counts: "abc" needs 4 bytes, so with *size 3 nothing is copied and *size
  // becomes 4. A null buffer takes the same way out, which lets a caller ask for the size first.
  if (buffer == nullptr || size == nullptr || text.size() + 1 > *size) {
    if (size != nullptr) *size = static_cast<std::uint32_t>(text.size() + 1);
    return false;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  *size = static_cast<std::uint32_t>(text.size() + 1);
  return true;
}

// Turns a null pointer from a C caller into an empty string, since building a std::string from
// null is undefined.
const char* OrEmpty(const char* text) { return text == nullptr ? "" : text; }

}  // namespace

extern "C" {

[[gnu::visibility("default")]] std::uint32_t VerFindFile(std::uint32_t flags, const char* file_name,
                                                         const char* /*windows_dir*/, const char* app_dir,
                                                         char* current_dir, std::uint32_t* current_dir_size,
                                                         char* dest_dir, std::uint32_t* dest_dir_size) {
  // The Windows directory is accepted for the sake of the signature but plays no part in the
  // search.
  const installer::FindFileAnswer answer = installer::VerFindFile(flags, OrEmpty(file_name), OrEmpty(app_dir));
  std::uint32_t bits = answer.bits;
  // Both directories are copied out even if the first doesn't fit, so one call reports both needed
  // sizes. The same bit stands for either buffer; the caller compares the sizes to tell which was
  // short.
  if (!CopyOut(answer.current_dir, current_dir, current_dir_size)) bits |= installer::VFF_BUFFTOOSMALL;
  if (!CopyOut(answer.dest_dir, dest_dir, dest_dir_size)) bits |= installer::VFF_BUFFTOOSMALL;
  return bits;
}

[[gnu::visibility("default")]] std::uint32_t VerInstallFile(std::uint32_t flags, const char* source_name,
                                                            const char* dest_name, const char* source_dir,
                                                            const char* dest_dir, const char* current_dir,
                                                            char* temp_name, std::uint32_t* temp_name_size) {
  const installer::InstallFileAnswer answer = installer::VerInstallFile(
      flags, OrEmpty(source_name), OrEmpty(dest_name), OrEmpty(source_dir), OrEmpty(dest_dir), OrEmpty(current_dir));
  std::uint32_t bits = answer.bits;
  // A null temp_name_size means the caller doesn't want the temporary name and sets no bit. A null
  // temp_name with a size pointer does set it and delivers the size needed. VerFindFile differs:
  // there a null size pointer counts as too small.
  if (temp_name_size != nullptr && !CopyOut(answer.temp_name, temp_name, temp_name_size)) {
    bits |= installer::VIF_BUFFTOOSMALL;
  }
  return bits;
}

[[gnu::visibility("default")]] std::uint32_t GetFileVersionInfoSize(const char* path, std::uint32_t* handle) {
  // The handle carries no information; it is zeroed so that the caller passes on a defined value,
  // which GetFileVersionInfo ignores.
  if (handle != nullptr) *handle = 0;
  return installer::GetFileVersionInfoSize(OrEmpty(path));
}

[[gnu::visibility("default")]] int GetFileVersionInfo(const char* path, std::uint32_t /*handle*/, std::uint32_t size,
                                                      void* data) {
  std::vector<std::uint8_t> block;
  if (data == nullptr || !installer::GetFileVersionInfo(OrEmpty(path), block)) return 0;
  // Copies the smaller of the two sizes. A short buffer gets the beginning of the block and the
  // call still returns 1; in a larger one the bytes after the block stay as they were.
  std::memcpy(data, block.data(), std::min<std::size_t>(size, block.size()));
  return 1;
}

[[gnu::visibility("default")]] std::uint32_t VerLanguageName(std::uint32_t language, char* name, std::uint32_t size) {
  // Only the low 16 bits select the language, so 0x10409 is looked up as 0x0409.
  const std::string text = installer::VerLanguageName(static_cast<std::uint16_t>(language));
  if (name == nullptr || size == 0) return 0;
  // One byte is kept for the terminator, and a longer name is cut. With size 5 a name of 7 bytes
  // gives 4 bytes and the result 4; unlike the sizes of CopyOut, the result excludes the
  // terminator.
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(name, text.data(), n);
  name[n] = '\0';
  return static_cast<std::uint32_t>(n);
}

// The block's size is not passed, as in the classic interface: it is read
// from the block's own length word.
[[gnu::visibility("default")]] int VerQueryValue(const void* block, const char* sub_block, const void** value,
                                                 std::uint32_t* size) {
  if (block == nullptr || value == nullptr || size == nullptr) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  // Low byte first, as the block is written: 0x5C and 0x02 give 0x25C, or 604 bytes. The caller's
  // block must have that many readable bytes.
  const std::size_t length = bytes[0] | (bytes[1] << 8);
  const auto found = installer::VerQueryValue(std::span<const std::uint8_t>(bytes, length), OrEmpty(sub_block));
  // On failure value and size are left untouched. On success value points into the caller's block,
  // so it lasts no longer than that buffer, and size counts bytes, for a text without its
  // terminator: "1.0" gives 6.
  if (!found) return 0;
  *value = found->data.data();
  *size = static_cast<std::uint32_t>(found->data.size());
  return 1;
}

}  // extern "C"

// The exported functions have the types the installer binds them to.
static_assert(std::is_same_v<decltype(VerFindFile), VerFindFileFunction> &&
              std::is_same_v<decltype(VerInstallFile), VerInstallFileFunction> &&
              std::is_same_v<decltype(GetFileVersionInfoSize), GetFileVersionInfoSizeFunction> &&
              std::is_same_v<decltype(GetFileVersionInfo), GetFileVersionInfoFunction> &&
              std::is_same_v<decltype(VerLanguageName), VerLanguageNameFunction> &&
              std::is_same_v<decltype(VerQueryValue), VerQueryValueFunction>);
