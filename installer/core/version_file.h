// The version resource of a file on disk: the suite's own ELF executables
// carry it in the section kVersionSectionName, Windows PE files in their
// resource directory (type 16, first name, first language).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace installer {

inline constexpr char kVersionSectionName[] = "mcsuite_version";

// The resource block inside the bytes of an ELF or PE file; nullopt for any
// other file or when the file holds none.
std::optional<std::span<const std::uint8_t>> FindVersionResource(std::span<const std::uint8_t> file);

struct FileVersionRead {
  bool readable = false;            // the file could be opened and read
  std::vector<std::uint8_t> block;  // empty when the file has no version resource
};

FileVersionRead ReadFileVersionInfo(const std::string& path);

// Size of the version resource of `path`, 0 when it has none.
std::uint32_t GetFileVersionInfoSize(const std::string& path);

// Fills `block` with the version resource of `path`; false when it has none.
bool GetFileVersionInfo(const std::string& path, std::vector<std::uint8_t>& block);

}  // namespace installer
