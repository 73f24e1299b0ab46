// Starting another program by its classic file name ("zsolid_w.exe"), as the
// Tools menus do: nothing is passed to it and nothing comes back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// WinExec results: 32 or less is a failure.
constexpr int kLaunchFileNotFound = 2;
constexpr int kLaunchNotExecutable = 11;  // found, but the system would not start it
constexpr int kLaunched = 33;

// Drops a trailing ".exe", lower-cases the name and looks for that executable
// beside the running program, then in the absolute directories of PATH. The
// program starts detached, with no arguments and in its own directory, and
// shows its window as it normally does. A name with a directory part is not
// found.
int WinExec(std::string_view file_name);

}  // namespace platform

namespace platform::automation {

struct LaunchRecord {
  std::string file_name;  // as asked
  std::string path;       // the executable it resolved to; empty when not found
};

// While on, WinExec resolves names and answers as usual but records each
// launch instead of starting the program. Turning it on forgets the records.
void RecordLaunches(bool on);
const std::vector<LaunchRecord>& Launches();

}  // namespace platform::automation
