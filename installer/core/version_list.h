// The lines of the version information list that the mismatch dialog shows
// for a file: five fixed lines, the language line and twelve string lines,
// each a label and a value that the dialog joins as "label:\tvalue".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "installer/core/version_resource.h"

namespace installer {

struct VersionListLine {
  std::string label;  // empty for the single "not available" line
  std::string value;
  // "label:\tvalue", or the value alone for a line without label.
  std::string Text() const;
};

struct VersionList {
  int result = 0;  // 1 when the lines were filled
  std::vector<VersionListLine> lines;
};

std::string FileFlagsText(std::uint32_t flags);
std::string OperatingSystemText(std::uint32_t os);
std::string FileTypeText(std::uint32_t type, std::uint32_t subtype);

// The list for a version resource block. A block without fixed information
// gives the single line "Version information is not available." and result
// 0. Without a translation list the language and every string are "Unknown".
VersionList VersionListOfBlock(std::span<const std::uint8_t> block);

// The list for the file at `path`: empty with result 0 when the file has no
// version resource.
VersionList FillVersionList(const std::string& path);

}  // namespace installer
