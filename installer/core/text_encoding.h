// Text encodings the installer meets: UTF-8 (desktop files, the user
// interface), UTF-16 (version resources) and the Windows character set
// (code page 1252) of installation scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace installer {

void AppendUtf8(std::string& out, char32_t code);

// Code points of `text`; each malformed or overlong sequence, surrogate or
// value beyond U+10FFFF gives one U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

bool IsValidUtf8(std::string_view text);

// True when `text` holds a NUL or another control character (below 0x20, or
// 0x7F). In a path or name the system would read it otherwise than it is
// shown (a NUL ends it early); in a desktop entry it would break the line.
bool HasControlCharacter(std::string_view text);

// A script text in the Windows character set as UTF-8.
std::string ScriptTextToUtf8(std::string_view text);

}  // namespace installer
