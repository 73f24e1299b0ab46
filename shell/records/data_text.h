// Texts of the data and library files as UTF-8. The files delivered with the
// suite are plain ASCII; names added to them on the suite's desktop are in
// its Western code page (1252), and names added on Linux in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mcshell {

// `text` as it is when it is UTF-8; otherwise read as code page 1252, its
// five unassigned bytes taken as the control characters of the same value.
std::string DataTextToUtf8(std::string_view text);

}  // namespace mcshell
