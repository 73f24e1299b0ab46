// What ELEMXRAY shows for an element: name, atomic number and weight, the
// K, L and M lines and edges, each value exactly as its data file writes it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "depthdist/xraydata/xray_files.h"

namespace xraytable {

inline constexpr std::string_view kInformationCaption = "X-ray Information";

// Where a data file of that name is opened from.
using DataFileLocator = std::function<std::filesystem::path(std::string_view name)>;

// Exactly one of the two is set.
struct XrayInformation {
  std::optional<std::string> text;
  // The first file, in reading order, that could not be opened or holds no
  // record for the element: its message is shown instead.
  std::optional<xraydata::XrayFile> failed_file;
};

// Reads record z (1..92) of AW_DATA, KAB_DATA, LAB_DATA, MAB_DATA, KA_DATA,
// LA_DATA, MA_DATA and AN_DATA in this order and builds the nine lines. The
// L values show from Z = 11 and the M values from Z = 41, "  -------" below.
// The text is never cut, however long the files make it.
XrayInformation LookupXrayInformation(int z, const DataFileLocator& locate);

}  // namespace xraytable
