// The desktop's applications menu in place of the Program Manager: a group
// is a menu folder (a ".directory" file and a merged menu file), an item an
// application entry (a ".desktop" file) in the folder last created, after
// the freedesktop desktop-entry and menu standards. Files go under
// DataHome() and ConfigHome() (install_dirs.h):
//   desktop-directories/mcsuite-<group>.directory
//   applications/mcsuite-<group>-<program>.desktop
//   menus/applications-merged/mcsuite-<group>.menu  (under ConfigHome())
// <group> comes from the group file name without extension when there is
// one, else from the title; <program> from the program's file name; both
// reduced to lower-case letters, digits and "-". Files are replaced whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace installer {

class DesktopMenu {
 public:
  // Writes one file whole under its full path; true when done.
  using FileWriter = std::function<bool(const std::string& path, const std::string& content)>;

  // Files go to the disk, each through a temporary file renamed over it.
  DesktopMenu();
  // Files go to `writer` (tests and fuzzing keep them in memory).
  explicit DesktopMenu(FileWriter writer) : write_(std::move(writer)) {}

  // Creates the folder titled `title` (UTF-8) or updates it; 1 when done, 0
  // otherwise (empty or malformed title, a file that cannot be written).
  int CreateGroup(std::string_view title, std::string_view group_file);

  // Adds to the last created folder an entry titled `item_text` (the
  // program's file name when empty) that runs `command_line`, the absolute
  // path of an installed program taken whole (no arguments), in the
  // program's directory. 1 when done, 0 otherwise.
  int AddItem(std::string_view command_line, std::string_view item_text);

  // Executes one command text, "[CreateGroup(title[,group file])]" or
  // "[AddItem(command line[,item text[,...]])]": arguments are separated by
  // commas unless in double quotes; names are matched without regard to
  // case; AddItem's further arguments (icon, position, ...) are ignored.
  // 1 when done, 0 otherwise.
  int Execute(std::string_view command);

  // The last created folder's file-name part, empty before CreateGroup.
  const std::string& group_id() const { return group_id_; }

 private:
  FileWriter write_;
  std::string group_id_;
};

}  // namespace installer
