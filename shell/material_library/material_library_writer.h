// Rewriting a library file: one record replaced, added or removed, the rest
// copied byte for byte, through a temporary file that replaces the library
// in one rename only once it is complete, one writer at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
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

// A value text that holds "[", "]", ";", "=" or a line break would end its
// value early or run into the next one when read back.
bool LibraryValueAllowed(std::string_view value);

// The bytes of `library` from region_begin to region_end replaced by two LF
// bytes and `record`, or by nothing when there is no record.
std::string RewrittenLibraryBytes(const MaterialLibrary& library, std::size_t region_begin, std::size_t region_end,
                                  const std::optional<std::string>& record);

// How long a rewrite waits for another program's rewrite in the same
// directory to end before it gives up.
inline constexpr std::chrono::milliseconds kLibraryLockWait{2000};

// The new contents of a library, computed from what the file holds at the
// moment of the rewrite; nullopt leaves it as it is.
using LibraryEdit = std::function<std::optional<std::string>(const MaterialLibrary&)>;

enum class RewriteResult { kRewritten, kUnchanged, kFailed };

// Rewrites the library at `path` as `edit` asks, with the directory locked
// against every other rewrite: the suite's programs share their libraries,
// and all of them go through the one temporary file. Waits at most
// `lock_wait` for the lock, reads the library, and writes the new bytes to a
// temporary file created afresh beside it (a leftover of a writer that was
// killed is removed first), which then replaces the library in one rename.
// kFailed when the lock is not had in time or any step fails: the library is
// then as it was and no temporary file is left.
RewriteResult RewriteLibraryFile(const std::filesystem::path& path, int value_count, const LibraryEdit& edit,
                                 std::chrono::milliseconds lock_wait = kLibraryLockWait);

}  // namespace mcshell
