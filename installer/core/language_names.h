// Names of the language identifiers that version resources carry.
#pragma once

#include <cstdint>
#include <string>

namespace installer {

// The English name of `language` ("U.S. English" for 0x0409); "Language
// Neutral" for 0 and "Unknown language" for an identifier not in the table.
std::string VerLanguageName(std::uint16_t language);

}  // namespace installer
