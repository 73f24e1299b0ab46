/*
 * Turns requests for program groups and items into freedesktop menu files. Execute parses one
 * bracketed command and passes it to CreateGroup or AddItem, which check their text, build the
 * contents and hand them to write_. CreateGroup stores group_id_, which AddItem needs for its
 * category and file name, so a group has to come before its items. The category string is what
 * ties an item to its folder.
 */
#include "installer/core/desktop_menu.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "installer/core/install_dirs.h"
#include "installer/core/text_encoding.h"

namespace installer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "mcsuite-";

// Lower-case letters and digits of `text`, every other run of characters one
// "-", none at either end; `fallback` when nothing is left.
std::string FileNamePart(std::string_view text, std::string_view fallback) {
  // "My Suite (2)!" becomes "my-suite-2": the blank and bracket share one "-", and the one left by
  // ")!" is removed at the end. Bytes outside ASCII count as separators, so a title without any
  // ASCII letter or digit yields the fallback.
  std::string part;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (keep) {
      part += c;
    } else if (!part.empty() && part.back() != '-') {
      part += '-';
    }
  }
  while (!part.empty() && part.back() == '-') part.pop_back();
  return part.empty() ? std::string(fallback) : part;
}

std::string_view WithoutExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // Only the last extension goes, "a.tar.gz" giving "a.tar", and a name such as ".profile" is kept
  // whole.
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

// A value of type string or localestring: once control characters are ruled
// out, the backslash needs escaping, and a leading blank, which readers skip
// after the "=", is written as "\s".
std::string EntryValue(std::string_view text) {
  std::string value;
  for (char c : text) {
    // Only the first blank meets an empty value, so two leading blanks come out as "\s" and a
    // plain blank.
    if (c == ' ' && value.empty()) {
      value += "\\s";
      continue;
    }
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

// The program path as one argument of Exec: quoted when it holds a reserved
// character, with the characters special inside quotes escaped, and "%"
// doubled as field codes require.
std::string ExecArgument(std::string_view path) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string argument;
  const bool quote = path.find_first_of(kReserved) != std::string_view::npos;
  for (char c : path) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
    argument += c;
    // "%" is not a reserved character here, so "/opt/50%" becomes "/opt/50%%" without quotes.
    if (c == '%') argument += '%';
  }
  return quote ? '"' + argument + '"' : argument;
}

// Writes the file whole through a temporary beside it, so a reader never
// sees half a file.
bool WriteWhole(const std::string& file, const std::string& content) {
  const fs::path path(file);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return false;
  // The temporary lies in the same directory so that the rename stays within one file system.
  const fs::path temporary = path.string() + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Closed by hand because buffered data may fail to reach the disk only now; the destructor
    // would hide that from the check below.
    out.close();
    if (!out) {
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

std::string Category(const std::string& group_id) { return "X-Mcsuite-" + group_id; }

// The id enters the XML unescaped, which works because FileNamePart leaves only lower-case
// letters, digits and "-". A raw title could break the markup.
std::string MenuFile(const std::string& group_id) {
  const std::string name = std::string(kPrefix) + group_id;
  return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/menu-definition/1.0/menu.dtd\">\n"
         "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" + name + "</Name>\n"
         "    <Directory>" + name + ".directory</Directory>\n"
         "    <Include>\n"
         "      <Category>" + Category(group_id) + "</Category>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

// Control characters are refused because a line break in a title would start a new line, and so a
// new key, in the entry file.
bool UsableText(std::string_view text) { return !text.empty() && IsValidUtf8(text) && !HasControlCharacter(text); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Splits the arguments of a command at commas outside double quotes; quoted
// arguments lose their quotes.
std::vector<std::string> SplitArguments(std::string_view text) {
  // Starts with one empty argument, so the result is never empty and Execute may read arguments[0]
  // unchecked.
  std::vector<std::string> arguments(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"') {
      // The text "a, b", c with its quotes gives the two arguments a, b and c. A quote left open
      // runs to the end, commas included.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  // Trimming comes after the quotes are gone, so blanks at the ends of a quoted argument are lost
  // too.
  for (std::string& argument : arguments) argument = std::string(TrimBlanks(argument));
  return arguments;
}

// Folds ASCII letters only, whatever the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

DesktopMenu::DesktopMenu() : write_(WriteWhole) {}

int DesktopMenu::CreateGroup(std::string_view title, std::string_view group_file) {
  if (!UsableText(title)) return 0;
  const std::string id = group_file.empty() ? FileNamePart(title, "group")
                                            : FileNamePart(WithoutExtension(group_file), "group");
  const std::string name = std::string(kPrefix) + id;
  const std::string directory_entry = "[Desktop Entry]\nType=Directory\nName=" + EntryValue(title) + "\n";
  if (!write_((fs::path(DataHome()) / "desktop-directories" / (name + ".directory")).string(), directory_entry) ||
      !write_((fs::path(ConfigHome()) / "menus" / "applications-merged" / (name + ".menu")).string(), MenuFile(id))) {
    return 0;
  }
  // Set only after both writes succeeded: after a failed call, AddItem goes on with the previous
  // group or refuses if there is none.
  group_id_ = id;
  return 1;
}

int DesktopMenu::AddItem(std::string_view command_line, std::string_view item_text) {
  // UsableText rules out an empty command line before front() and back() read it. A closing slash
  // is refused because it would leave no program name.
  if (group_id_.empty() || !UsableText(command_line) || command_line.front() != '/' ||
      command_line.back() == '/' || (!item_text.empty() && !UsableText(item_text))) {
    return 0;
  }
  const fs::path program(command_line);
  const std::string program_name = program.filename().string();
  const std::string title = item_text.empty() ? program_name : std::string(item_text);
  // Exec is escaped twice, first as an argument and then as an entry value, so one backslash in
  // the path becomes four in the file.
  const std::string entry = "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=" + EntryValue(title) + "\n"
                            "Exec=" + EntryValue(ExecArgument(command_line)) + "\n"
                            "Path=" + EntryValue(program.parent_path().string()) + "\n"
                            "Terminal=false\n"
                            "Categories=" + Category(group_id_) + ";\n";
  // Named after the program and not the title: /opt/suite/WRITE.EXE in group "tools" gives
  // mcsuite-tools-write.desktop, and adding it again under another title replaces that entry.
  const std::string file_name =
      std::string(kPrefix) + group_id_ + "-" + FileNamePart(WithoutExtension(program_name), "program") + ".desktop";
  return write_((fs::path(DataHome()) / "applications" / file_name).string(), entry) ? 1 : 0;
}

int DesktopMenu::Execute(std::string_view command) {
  command = TrimBlanks(command);
  // The size check rejects a lone "[" or "]" and keeps the substr below from wrapping.
  if (command.size() < 2 || command.front() != '[' || command.back() != ']') return 0;
  command = command.substr(1, command.size() - 2);
  const std::size_t open = command.find('(');
  // For "[]" the text is empty by now, and the failed search returns before back() is read.
  if (open == std::string_view::npos || command.back() != ')') return 0;
  const std::string_view name = TrimBlanks(command.substr(0, open));
  // For "AddItem(/a,B)", 13 characters with the bracket at 7, this takes 13 - 7 - 2 = 4
  // characters, "/a,B". The last character is known to be ")", so the count cannot go below zero.
  const std::vector<std::string> arguments = SplitArguments(command.substr(open + 1, command.size() - open - 2));
  if (EqualsNoCase(name, "CreateGroup") && arguments.size() <= 2) {
    return CreateGroup(arguments[0], arguments.size() == 2 ? arguments[1] : "");
  }
  if (EqualsNoCase(name, "AddItem")) return AddItem(arguments[0], arguments.size() >= 2 ? arguments[1] : "");
  return 0;
}

}  // namespace installer
