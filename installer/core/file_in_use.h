// Whether a file is in use on Linux: held by a running program, as its
// executable, as a mapped library or as an open file, as /proc shows the
// processes this user may see; and whether another program holds a lock on it.
#pragma once

#include <string>

namespace installer {

bool IsFileInUse(const std::string& path);

// True when an exclusive flock(2) or a whole-file write lock (fcntl) on the
// file would conflict with a lock someone else holds.
bool IsFileLocked(const std::string& path);

}  // namespace installer
