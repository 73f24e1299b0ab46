/*
 * Turns a classic program name into an executable on this system and starts it detached. WinExec
 * normalises the name, searches for the file, then either starts it or, while recording is on,
 * only notes the launch. The recording state is one static object shared by WinExec and the
 * automation functions.
 */
#include "shell/platform/launch.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct LaunchRecording {
  bool on = false;
  std::vector<automation::LaunchRecord> launches;
};

LaunchRecording& Recording() {
  static LaunchRecording recording;
  return recording;
}

// "ZSOLID_W.EXE" -> "zsolid_w"; nothing for a name that is not a bare file name.
std::optional<std::string> ExecutableName(std::string_view file_name) {
  std::string name(file_name);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The name is already lower-case here, so ".EXE" matches too. One suffix is dropped: "a.exe.exe"
  // becomes "a.exe", while ".exe" alone becomes empty and is refused below.
  if (name.ends_with(".exe")) name.resize(name.size() - 4);
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    return std::nullopt;
  }
  return name;
}

bool IsExecutableFile(const fs::path& path) {
  std::error_code error;
  // Directories can pass the X_OK test as well, so the regular-file check is needed.
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

fs::path RunningProgramDirectory() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// Relative and empty PATH entries would make the current directory decide
// what runs; they are skipped.
std::optional<fs::path> FindExecutable(const std::string& name) {
  // If the link to the running program cannot be read, the directory is empty, hence not absolute,
  // and the search moves on to PATH.
  if (const fs::path directory = RunningProgramDirectory();
      directory.is_absolute() && IsExecutableFile(directory / name)) {
    return directory / name;
  }
  const char* search_path = std::getenv("PATH");
  std::string_view entries = search_path ? search_path : "";
  while (!entries.empty()) {
    const std::size_t colon = entries.find(':');
    const fs::path directory(entries.substr(0, colon));
    // With "/a::b:/c" the loop tries /a and /c; the last entry has no colon and empties the view.
    entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    if (directory.is_absolute() && IsExecutableFile(directory / name)) return directory / name;
  }
  return std::nullopt;
}

}  // namespace

int WinExec(std::string_view file_name) {
  const std::optional<std::string> name = ExecutableName(file_name);
  const std::optional<fs::path> path = name ? FindExecutable(*name) : std::nullopt;
  LaunchRecording& recording = Recording();
  if (recording.on) {
    // Recorded before the not-found return, so failed lookups appear too, with an empty path.
    recording.launches.push_back({std::string(file_name), path ? path->string() : std::string()});
  }
  if (!path) return kLaunchFileNotFound;
  if (recording.on) return kLaunched;
  const bool started = QProcess::startDetached(QFile::decodeName(path->c_str()), QStringList(),
                                               QFile::decodeName(path->parent_path().c_str()));
  return started ? kLaunched : kLaunchNotExecutable;
}

}  // namespace platform

namespace platform::automation {

// Replaces the whole state, so turning recording off drops the records as well.
void RecordLaunches(bool on) { Recording() = LaunchRecording{.on = on, .launches = {}}; }

const std::vector<LaunchRecord>& Launches() { return Recording().launches; }

}  // namespace platform::automation
