#include "shell/records/data_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "shell/text/text_encoding.h"

namespace mcshell {
namespace {

TEST(DataText, UnicodeTextStaysAndCodePageTextIsConverted) {
  struct Case {
    std::string_view text, utf8;
  };
  constexpr Case kCases[] = {
      // Already UTF-8: kept byte for byte.
      {"Fe (Iron)", "Fe (Iron)"},
      {"Fe (Fer \xc3\xa9)", "Fe (Fer \xc3\xa9)"},
      {"\xe2\x82\xac \xf0\x9f\x9c\x9a", "\xe2\x82\xac \xf0\x9f\x9c\x9a"},
      // Code page 1252: ISO 8859-1 above 0x9F, its own letters and signs below.
      {"Fe (Fer \xe9)", "Fe (Fer \xc3\xa9)"},
      {"\xc4\xd6\xdc\xdf", "\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f"},
      {"\x80 \x8a \x9f \xff", "\xe2\x82\xac \xc5\xa0 \xc5\xb8 \xc3\xbf"},
      {"\x81\x8d", "\xc2\x81\xc2\x8d"},  // unassigned: the control characters of that value
      // Not UTF-8 as a whole, so every byte is taken from the code page.
      {"\xc3\xa9 \xe9", "\xc3\x83\xc2\xa9 \xc3\xa9"},
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},              // overlong "/"
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},  // a surrogate
      {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac"},  // beyond U+10FFFF
      {"ab\xe2\x82", "ab\xc3\xa2\xe2\x80\x9a"},      // cut short
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DataTextToUtf8(c.text), c.utf8) << c.text;
    EXPECT_TRUE(mctext::IsValidUtf8(DataTextToUtf8(c.text))) << c.text;
  }
}

}  // namespace
}  // namespace mcshell
