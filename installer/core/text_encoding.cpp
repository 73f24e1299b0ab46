/*
 * Scans a text byte by byte for ASCII control characters.
 */
#include "installer/core/text_encoding.h"

namespace installer {

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    // Where char is signed, bytes of UTF-8 sequences are negative; without the cast they would
    // count as below 0x20.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace installer
