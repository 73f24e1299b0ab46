// The C interface of the installer's two run-time libraries, the expansion
// library and the version library: the functions each exports by name and
// the types the installer binds them to. Buffers are sized by the caller;
// kLibraryPathBuffer holds any path of this system.
#pragma once

#include <climits>
#include <cstdint>

namespace installer {

inline constexpr std::uint32_t kLibraryPathBuffer = PATH_MAX;

// Answer bits for a buffer too small for the path it should receive.
inline constexpr std::uint32_t VFF_BUFFTOOSMALL = 0x0004;
inline constexpr std::uint32_t VIF_BUFFTOOSMALL = 0x40000;

// The file names of the two libraries, in the shared-file directory and on
// the first disk (beside the installer: the expansion library uncompressed
// for the bootstrap, both compressed).
inline constexpr char kExpansionLibraryName[] = "lzexpand.so";
inline constexpr char kExpansionLibraryCompressed[] = "lzexpand.so_";
inline constexpr char kVersionLibraryName[] = "ver.so";
inline constexpr char kVersionLibraryCompressed[] = "ver.so_";

}  // namespace installer

extern "C" {

// Expansion library.
using LZStartFunction = int();
using LZDoneFunction = void();
// create 0 opens for reading, 1 creates the target; a handle or a negative error.
using LZOpenFileFunction = int(const char* path, int create);
using CopyLZFileFunction = long long(int source, int dest);
using LZCloseFunction = void(int handle);

// Version library.
using VerFindFileFunction = std::uint32_t(std::uint32_t flags, const char* file_name, const char* windows_dir,
                                          const char* app_dir, char* current_dir, std::uint32_t* current_dir_size,
                                          char* dest_dir, std::uint32_t* dest_dir_size);
// source_name may be a path below source_dir, the disk's root, which the
// source is never read from outside of.
using VerInstallFileFunction = std::uint32_t(std::uint32_t flags, const char* source_name, const char* dest_name,
                                             const char* source_dir, const char* dest_dir, const char* current_dir,
                                             char* temp_name, std::uint32_t* temp_name_size);
using GetFileVersionInfoSizeFunction = std::uint32_t(const char* path, std::uint32_t* handle);
using GetFileVersionInfoFunction = int(const char* path, std::uint32_t handle, std::uint32_t size, void* data);
using VerLanguageNameFunction = std::uint32_t(std::uint32_t language, char* name, std::uint32_t size);
using VerQueryValueFunction = int(const void* block, const char* sub_block, const void** value,
                                  std::uint32_t* size);

}  // extern "C"
