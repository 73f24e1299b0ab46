// Version resource blocks: queries stay inside the block, texts read as valid
// UTF-8, and a block built from the answers answers alike.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/version_check.h"

// The fields, separated by \x01: a string key to look up, the block.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields = fuzz::Fields({reinterpret_cast<const char*>(data), size}, 2);
  // A copy of exactly the block's bytes, so that the sanitizer sees any read past its end.
  const std::vector<std::uint8_t> block(fields[1].begin(), fields[1].end());
  fuzz::CheckVersionBlock(block, fields[0]);
  return 0;
}
