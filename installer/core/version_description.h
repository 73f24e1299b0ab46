// The text description of a program's version resource, from which the
// build embeds the resource into the executable:
//
//   [Fixed]
//   FileVersion=1.2.0.0        four numbers 0 to 65535
//   ProductVersion=1.2.0.0
//   FileFlags=0                numbers: decimal or 0x hexadecimal
//   FileOS=0
//   FileType=1
//   FileSubtype=0
//   [Translation]
//   Language=0x0409
//   CodePage=1252
//   [Strings]
//   CompanyName=...            any keys, UTF-8 values, kept in order
//
// Blank lines and lines starting with "#" are skipped; blanks around keys
// and values are removed. Every key of [Fixed] and [Translation] is optional.
// A string key holds no "\" and no NUL, a value no NUL, and the resource
// stays within 64 KiB: anything else could not be read back as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "installer/core/version_resource.h"

namespace installer {

struct DescriptionResult {
  std::optional<VersionDescription> description;
  int error_line = 0;  // 1-based line of the first error when there is no description
};

DescriptionResult ParseVersionDescription(std::string_view text);

}  // namespace installer
