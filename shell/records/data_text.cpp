/*
 * Tests for UTF-8 before converting, so plain ASCII is copied out unchanged.
 */
#include "shell/records/data_text.h"

#include "shell/text/text_encoding.h"

namespace mcshell {

std::string DataTextToUtf8(std::string_view text) {
  if (mctext::IsValidUtf8(text)) return std::string(text);
  return mctext::Cp1252ToUtf8(text);
}

}  // namespace mcshell
