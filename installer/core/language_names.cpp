/*
 * Looks up a 16-bit language identifier in a constant table and returns a copy of its English
 * name, or a fixed text when no entry matches.
 */
#include "installer/core/language_names.h"

#include <string_view>

namespace installer {
namespace {

// The name is a view of a string literal, so entries own nothing and the table can be constexpr.
struct LanguageName {
  std::uint16_t id;
  std::string_view name;
};

// The languages a version resource of this platform generation names.
constexpr LanguageName kLanguageNames[] = {
    {0x0000, "Language Neutral"},
    {0x0401, "Arabic"},
    {0x0402, "Bulgarian"},
    {0x0403, "Catalan"},
    {0x0404, "Traditional Chinese"},
    {0x0405, "Czech"},
    {0x0406, "Danish"},
    {0x0407, "German"},
    {0x0408, "Greek"},
    {0x0409, "U.S. English"},
    {0x040A, "Castilian Spanish"},
    {0x040B, "Finnish"},
    {0x040C, "French"},
    {0x040D, "Hebrew"},
    {0x040E, "Hungarian"},
    {0x040F, "Icelandic"},
    {0x0410, "Italian"},
    {0x0411, "Japanese"},
    {0x0412, "Korean"},
    {0x0413, "Dutch"},
    {0x0414, "Norwegian - Bokmal"},
    {0x0415, "Polish"},
    {0x0416, "Brazilian Portuguese"},
    {0x0417, "Rhaeto-Romanic"},
    {0x0418, "Romanian"},
    {0x0419, "Russian"},
    {0x041A, "Croato-Serbian (Latin)"},
    {0x041B, "Slovak"},
    {0x041C, "Albanian"},
    {0x041D, "Swedish"},
    {0x041E, "Thai"},
    {0x041F, "Turkish"},
    {0x0420, "Urdu"},
    {0x0421, "Bahasa"},
    {0x0804, "Simplified Chinese"},
    {0x0807, "Swiss German"},
    {0x0809, "U.K. English"},
    {0x080A, "Mexican Spanish"},
    {0x080C, "Belgian French"},
    {0x0810, "Swiss Italian"},
    {0x0813, "Belgian Dutch"},
    {0x0814, "Norwegian - Nynorsk"},
    {0x0816, "Portuguese"},
    {0x081A, "Serbo-Croatian (Cyrillic)"},
    {0x0C0C, "Canadian French"},
    {0x100C, "Swiss French"},
};

}  // namespace

// The whole identifier must match, with no fallback to a related language: 0x0C0C gives "Canadian
// French", but 0x0C09 gives "Unknown language" although 0x0409 is listed. The search does not rely
// on the table's order, and 0 is an ordinary entry rather than a special case.
std::string VerLanguageName(std::uint16_t language) {
  for (const LanguageName& entry : kLanguageNames) {
    if (entry.id == language) return std::string(entry.name);
  }
  return "Unknown language";
}

}  // namespace installer
