// Rewriting a library file: one record replaced, added or removed, the rest
// copied byte for byte, through a temporary file that replaces the library
// in one rename only once it is complete.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/material_library/material_library.h"

namespace mcshell {

// The temporary file a rewrite goes through, beside the library.
inline constexpr char kLibraryTemporaryName[] = "-tmpfile.tmp";

// "[" name "]", then LF key "=" value ";" for each value: for "data.blk"
// "[Al]" LF " AN=13;" LF " AW=26.98;" LF " TD=2.7;".
std::string LibraryRecordText(std::string_view name, const std::vector<std::string_view>& keys,
                              const std::vector<std::string>& values);

// A name that holds "[", "]" or ";" would split its record when read back.
bool LibraryNameAllowed(std::string_view name);

// The bytes of `library` from region_begin to region_end replaced by two LF
// bytes and `record`, or by nothing when there is no record.
std::string RewrittenLibraryBytes(const MaterialLibrary& library, std::size_t region_begin, std::size_t region_end,
                                  const std::optional<std::string>& record);

// Writes `bytes` to the temporary file beside `path` and renames it over
// `path`. False when any step fails; the library is then as it was and the
// temporary file is removed.
bool ReplaceLibraryFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mcshell
