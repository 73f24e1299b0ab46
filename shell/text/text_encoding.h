// UTF-8, and the Western code page (1252) in which the suite's desktop wrote
// its texts: names in the data and library files, installation scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mctext {

void AppendUtf8(std::string& out, char32_t code);

// Code points of `text`; each malformed or overlong sequence, surrogate or
// value beyond U+10FFFF gives one U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// overlong form, surrogate or value beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// A text in code page 1252 as UTF-8; its five unassigned bytes are taken as
// the control characters of the same value.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace mctext
