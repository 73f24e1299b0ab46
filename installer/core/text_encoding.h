// Text encodings the installer meets: UTF-8 (desktop files, the user
// interface), UTF-16 (version resources) and the Windows character set
// (code page 1252) of installation scripts.
#pragma once

#include <string>
#include <string_view>

#include "shell/text/text_encoding.h"

namespace installer {

using mctext::AppendUtf8;
using mctext::DecodeUtf8;
using mctext::IsValidUtf8;

// True when `text` holds a NUL or another control character (below 0x20, or
// 0x7F). In a path or name the system would read it otherwise than it is
// shown (a NUL ends it early); in a desktop entry it would break the line.
bool HasControlCharacter(std::string_view text);

// A script text in the Windows character set as UTF-8.
inline std::string ScriptTextToUtf8(std::string_view text) { return mctext::Cp1252ToUtf8(text); }

}  // namespace installer
