// The nine X-ray data files by name, and the messages that report a missing
// one in DEPTHMC and in ELEMXRAY.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace xraydata {

enum class XrayFile { kAn, kAw, kAro, kKa, kLa, kMa, kKab, kLab, kMab };

inline constexpr std::array kAllXrayFiles = {XrayFile::kAn, XrayFile::kAw,  XrayFile::kAro,
                                             XrayFile::kKa, XrayFile::kLa,  XrayFile::kMa,
                                             XrayFile::kKab, XrayFile::kLab, XrayFile::kMab};

// The name the file is opened under: "an_data", "aw_data", ...
std::string_view FileName(XrayFile file);

inline constexpr std::string_view kDepthmcMessageCaption = "WARNING";
inline constexpr std::string_view kElemxrayMessageCaption = "Error";

// DEPTHMC's text for the file, shown with caption "WARNING" and the
// exclamation icon.
std::string_view DepthmcMissingFileMessage(XrayFile file);

// ELEMXRAY's text for the file, shown with caption "Error" and no icon; empty
// for ARO_DATA, which ELEMXRAY does not read.
std::string ElemxrayMissingFileMessage(XrayFile file);

}  // namespace xraydata
