/*
 * Decodes and checks UTF-8, and encodes code points and code page 1252 text into it. DecodeUtf8
 * and IsValidUtf8 both step through the text with NextCodePoint and drop the bytes it reports, so
 * they share one definition of malformed input. Cp1252ToUtf8 maps each byte to a code point and
 * encodes it through AppendUtf8.
 */
#include "shell/text/text_encoding.h"

#include <cstdint>

namespace mctext {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 1252 at 0x80 to 0x9F; the five unassigned bytes keep their value.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One code point from the start of `text`, with the bytes it took; malformed
// input takes one byte and gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& length) {
  // The text must not be empty; both callers test that first. Setting length to 1 here lets every
  // early return still move the caller's loop forward.
  const auto lead = static_cast<unsigned char>(text[0]);
  length = 1;
  int extra;
  char32_t code;
  char32_t minimum;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  // The sequence needs extra + 1 bytes: "\xE2\x82" has 2 where 3 are needed.
  if (text.size() <= static_cast<std::size_t>(extra)) return kReplacement;
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (next & 0x3F);
  }
  // The minimum catches overlong forms: C0 AF decodes to 0x2F, below 0x80.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  length = static_cast<std::size_t>(extra) + 1;
  return code;
}

}  // namespace

// For example, 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> codes;
  // A code point takes at least one byte, so the byte count is enough room.
  codes.reserve(text.size());
  while (!text.empty()) {
    std::size_t length;
    codes.push_back(NextCodePoint(text, length));
    text.remove_prefix(length);
  }
  return codes;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    std::size_t length;
    // A genuine U+FFFD spans three bytes, whereas an error reports one, so comparing the bytes
    // tells them apart.
    if (NextCodePoint(text, length) == kReplacement && text.substr(0, length) != "\xEF\xBF\xBD") return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // From 0xA0 up, the byte value is already the code point.
    AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
  }
  return out;
}

}  // namespace mctext
