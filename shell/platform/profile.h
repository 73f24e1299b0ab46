// Profile files: keys of sections of INI files in the suite's configuration
// directory (the programs' "Windows directory"), "win.ini" being the user
// profile and "system.ini" the system configuration.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The configuration directory, without a trailing slash: $MCSUITE_CONFIG_DIR
// when set, otherwise $XDG_CONFIG_HOME/mcsuite, otherwise ~/.config/mcsuite.
// It need not exist yet.
std::string GetWindowsDirectory();

// The value of `key` in `section` of `file`, or `default_value` when the file,
// the section or the key is missing. Section and key names are trimmed of
// blanks and compare without regard to case; the value is the text after the
// first "=", trimmed. The
// answer is cut to `buffer_size` - 1 bytes, as a buffer of that size holds.
// A `file` without a directory part is taken from GetWindowsDirectory().
//
// The system configuration always has a code page: when "system.ini" of the
// configuration directory holds no [boot.description] codepage, that key
// answers 932 in a Japanese locale (LC_ALL, LC_CTYPE or LANG, the first one
// set, starting with "ja") and 437 otherwise.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, std::size_t buffer_size,
                                    std::string_view file);

// Sets `key` of `section` to `value`, creating the directory, the file, the
// section or the key as needed; the names are trimmed as reading trims them.
// The file is replaced in one step, so it is either the old or the new one.
// False, with the file untouched, when it cannot be written, or when the
// line would not read back as written: a name or the value holding a line
// break or NUL, a key holding "=" or starting with ";" (a comment) or "["
// (a section), a section name holding "]", a value with blanks around it.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file);

// The same two on a profile's text in memory: the value the key has in it,
// and the text with the key set, or nothing when the write is refused.
std::optional<std::string> ProfileTextValue(std::string_view text, std::string_view section,
                                            std::string_view key);
std::optional<std::string> ProfileTextWithValue(std::string_view text, std::string_view section,
                                                std::string_view key, std::string_view value);

// The same on the user profile, "win.ini".
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view default_value, std::size_t buffer_size);
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

}  // namespace platform
