// The version resource of an ELF or PE file: what is found lies inside the
// file and is checked as any version block.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/version_check.h"
#include "installer/core/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> file(data, data + size);
  const std::optional<std::span<const std::uint8_t>> block = installer::FindVersionResource(file);
  if (!block) return 0;
  FUZZ_CHECK(block->empty() ||
             (block->data() >= file.data() && block->data() + block->size() <= file.data() + file.size()));
  const std::vector<std::uint8_t> copy(block->begin(), block->end());
  fuzz::CheckVersionBlock(copy, "FileVersion");
  return 0;
}
