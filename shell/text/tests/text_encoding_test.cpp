/*
 * Checks the code page 1252 conversion and the UTF-8 validity test against byte strings written as
 * escapes, including unassigned, overlong, surrogate, out-of-range and truncated input.
 */
#include "shell/text/text_encoding.h"

#include <gtest/gtest.h>

namespace mctext {
namespace {

TEST(TextEncoding, Cp1252ToUtf8) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  };
  constexpr Case kCases[] = {
      {"Suite", "Suite"},
      {"\x80 5", "\xE2\x82\xAC 5"},         // euro sign
      {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
      {"caf\xE9", "caf\xC3\xA9"},
      {"\x81", "\xC2\x81"},                 // unassigned, kept
  };
  for (const Case& c : kCases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

TEST(TextEncoding, Utf8Validity) {
  struct Case {
    const char* text;
    bool valid;
  };
  // "\xEF\xBF\xBD" is U+FFFD itself, which must pass although the decoder also uses that value to
  // signal malformed input.
  constexpr Case kCases[] = {
      {"plain", true},         {"caf\xC3\xA9", true},     {"\xEF\xBF\xBD", true},  {"\xF0\x9F\x94\xAC", true},
      {"caf\xE9", false},      {"\xC0\xAF", false},       {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\xE2\x82", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace mctext
