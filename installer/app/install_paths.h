// Paths as the installer takes them from the user: completed against the
// current directory, checked against the system's path limit, and the free
// space of the file system that will hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// Room a destination or source root must leave for a script's longest
// directory path and file name below it.
inline constexpr std::size_t kRootReserve = 79 + 1 + 13 + 1;

// `typed` made absolute: "\" taken as "/", a leading "~/" as the home
// directory, a relative path joined to the current directory, "." and ".."
// resolved, no trailing "/" (except for "/" itself). Empty for empty input.
std::string CompletePath(std::string_view typed);

// True when files below `root` stay within the system's path limit.
bool RootFitsPathLimit(std::string_view root);

// Free kilobytes, for an unprivileged user, of the file system holding
// `directory`, or of its nearest existing ancestor when it does not exist yet.
std::optional<std::uint64_t> FreeSpaceK(const std::string& directory);

// True when both files exist and carry the same date and time to the two
// seconds of a classic time stamp.
bool SameFileTime(const std::string& a, const std::string& b);

}  // namespace installer
