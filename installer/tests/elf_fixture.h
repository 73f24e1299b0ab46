// A minimal 64-bit ELF file (relocatable, x86-64) whose only sections are
// the version section and the section-name table: a stand-in for the
// suite's executables wherever a test needs files with chosen versions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "installer/core/version_file.h"

namespace installer::testing {

// Lays out the ELF header, the contents, the name table and three section headers one after
// another. All offsets are computed first, so the ELF header can point to tables filled in later.
// Section header 0 stays all zero, as ELF wants its null section.
inline std::vector<std::uint8_t> ElfWithSection(const std::vector<std::uint8_t>& contents,
                                                const std::string& section_name = kVersionSectionName) {
  const auto align8 = [](std::size_t n) { return (n + 7) & ~std::size_t{7}; };
  const std::string names = std::string(1, '\0') + section_name + '\0' + ".shstrtab" + '\0';
  const std::size_t data_at = 64;
  // Rounded up to 8 bytes: 10 bytes of contents end at 74, so the names start at 80.
  const std::size_t names_at = align8(data_at + contents.size());
  const std::size_t headers_at = align8(names_at + names.size());
  std::vector<std::uint8_t> out(headers_at + 3 * 64, 0);
  const auto put = [&](std::size_t at, std::uint64_t value, int bytes) {
    // Lowest byte first, as the little-endian mark in ident promises.
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  const std::uint8_t ident[] = {0x7F, 'E', 'L', 'F', 2, 1, 1};
  for (std::size_t i = 0; i < sizeof ident; ++i) out[i] = ident[i];
  put(16, 1, 2);   // relocatable
  put(18, 62, 2);  // x86-64
  put(20, 1, 4);
  put(40, headers_at, 8);
  put(52, 64, 2);
  put(58, 64, 2);
  put(60, 3, 2);
  // Index of the section-name table; it has to match the index given to the STRTAB section below.
  put(62, 2, 2);
  for (std::size_t i = 0; i < contents.size(); ++i) out[data_at + i] = contents[i];
  for (std::size_t i = 0; i < names.size(); ++i) out[names_at + i] = static_cast<std::uint8_t>(names[i]);
  const auto section = [&](int index, std::size_t name, std::uint32_t type, std::size_t at, std::size_t size) {
    const std::size_t h = headers_at + 64 * static_cast<std::size_t>(index);
    put(h, name, 4);
    put(h + 4, type, 4);
    put(h + 24, at, 8);
    put(h + 32, size, 8);
    put(h + 48, 1, 8);
  };
  section(1, 1, 1, data_at, contents.size());                         // PROGBITS
  // The name offset skips the leading NUL, the first name and its NUL: 6 for a name of 4
  // characters.
  section(2, 1 + section_name.size() + 1, 3, names_at, names.size());  // STRTAB
  return out;
}

}  // namespace installer::testing
