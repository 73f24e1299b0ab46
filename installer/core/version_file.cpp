/*
 * Finds the version resource of an ELF or PE file by walking the file's own tables in memory.
 * FindVersionResource picks the format by the first bytes, and the finder for it follows offsets
 * taken from the file, with Slice refusing a range that does not fit. The span returned points
 * into the caller's bytes, so these must outlive it; ReadFileVersionInfo copies the block out
 * before its buffer is freed. The two GetFileVersionInfo functions are thin layers over that read.
 */
#include "installer/core/version_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string_view>

#include "installer/core/byte_reader.h"

namespace installer {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Offset and length come from the file and stay 64-bit until InBounds has accepted them; subspan
// itself does no such check.
std::optional<Bytes> Slice(Bytes file, std::uint64_t offset, std::uint64_t length) {
  if (!InBounds(file, offset, length)) return std::nullopt;
  return file.subspan(offset, length);
}

// --- ELF ----------------------------------------------------------------------

constexpr std::uint32_t kShtNobits = 8;

// Reads where a section's data lies from its header, whose fields differ in place and width
// between the two classes. FindElfSection has checked the whole header table by then, so the
// fallback to 0 is not reached from there.
struct ElfLayout {
  bool wide;  // 64-bit class
  std::uint64_t section_offset(Bytes f, std::uint64_t header) const {
    return wide ? ReadU64(f, header + 0x18).value_or(0) : ReadU32(f, header + 0x10).value_or(0);
  }
  std::uint64_t section_size(Bytes f, std::uint64_t header) const {
    return wide ? ReadU64(f, header + 0x20).value_or(0) : ReadU32(f, header + 0x14).value_or(0);
  }
};

std::optional<Bytes> FindElfSection(Bytes file, std::string_view name) {
  // 0x34 is the length of the 32-bit ELF header. Byte 4 is the class, 1 for 32-bit and 2 for
  // 64-bit, and byte 5 must be 1, little-endian. The longer 64-bit header is covered by the
  // optional reads that follow.
  if (file.size() < 0x34 || file[4] < 1 || file[4] > 2 || file[5] != 1) return std::nullopt;
  const ElfLayout elf{file[4] == 2};
  const std::optional<std::uint64_t> table =
      elf.wide ? ReadU64(file, 0x28) : std::optional<std::uint64_t>(ReadU32(file, 0x20));
  const std::optional<std::uint16_t> entry_size = ReadU16(file, elf.wide ? 0x3A : 0x2E);
  const std::optional<std::uint16_t> count = ReadU16(file, elf.wide ? 0x3C : 0x30);
  const std::optional<std::uint16_t> names_index = ReadU16(file, elf.wide ? 0x3E : 0x32);
  if (!table || !entry_size || !count || !names_index || *names_index >= *count) return std::nullopt;
  // An entry must be long enough for the fields used here, which end at 0x28 in a 64-bit header
  // and at 0x18 in a 32-bit one. With the whole table inside the file, the reads in the loop below
  // can be dereferenced unchecked.
  if (*entry_size < (elf.wide ? 0x28 : 0x18) || !InBounds(file, *table, std::uint64_t{*count} * *entry_size)) {
    return std::nullopt;
  }
  const auto header = [&](std::uint16_t index) { return *table + std::uint64_t{index} * *entry_size; };
  const std::optional<Bytes> names =
      Slice(file, elf.section_offset(file, header(*names_index)), elf.section_size(file, header(*names_index)));
  if (!names) return std::nullopt;
  for (std::uint16_t i = 0; i < *count; ++i) {
    const std::uint32_t name_at = *ReadU32(file, header(i));
    if (name_at >= names->size()) continue;
    const std::size_t room = names->size() - name_at;
    const char* text = reinterpret_cast<const char*>(names->data() + name_at);
    // The length must match exactly, so a longer section name with the same start is passed over.
    // strnlen stops at the end of the name table when the last name lacks its NUL.
    if (strnlen(text, room) != name.size() || name.compare(0, name.size(), text, name.size()) != 0) continue;
    // Such a section occupies no bytes in the file, so its offset leads to nothing that belongs to
    // it.
    if (*ReadU32(file, header(i) + 4) == kShtNobits) return std::nullopt;
    return Slice(file, elf.section_offset(file, header(i)), elf.section_size(file, header(i)));
  }
  return std::nullopt;
}

// --- PE -----------------------------------------------------------------------

constexpr std::uint32_t kVersionResourceType = 16;
// Set in an entry's target when it leads to a further directory; the other bits are an offset from
// the start of the resources.
constexpr std::uint32_t kSubdirectoryBit = 0x80000000;

struct PeSections {
  std::uint64_t table = 0;
  std::uint16_t count = 0;
};

// Maps an address of the loaded image to a file offset through the section that contains it. For a
// section at address 0x3000 with its raw data at 0x800, the RVA 0x3010 gives 0x810. The result is
// not compared with the file size here; FindPeVersion passes it to Slice for that.
std::optional<std::uint64_t> RvaToOffset(Bytes file, const PeSections& sections, std::uint32_t rva) {
  for (std::uint16_t i = 0; i < sections.count; ++i) {
    const std::uint64_t at = sections.table + 40ull * i;
    const std::optional<std::uint32_t> virtual_size = ReadU32(file, at + 8);
    const std::optional<std::uint32_t> address = ReadU32(file, at + 12);
    const std::optional<std::uint32_t> raw_size = ReadU32(file, at + 16);
    const std::optional<std::uint32_t> raw_offset = ReadU32(file, at + 20);
    if (!virtual_size || !address || !raw_size || !raw_offset) return std::nullopt;
    const std::uint32_t span = std::max(*virtual_size, *raw_size);
    if (rva >= *address && rva - *address < span) return std::uint64_t{*raw_offset} + (rva - *address);
  }
  return std::nullopt;
}

// The entry of a resource directory: the one with `id`, or the first one.
std::optional<std::uint32_t> DirectoryEntry(Bytes resources, std::uint32_t directory, std::optional<std::uint32_t> id) {
  // A directory is a 16-byte header, with the counts of named and numbered entries at 12 and 14,
  // then 8-byte entries, the named ones first.
  const std::optional<std::uint16_t> named = ReadU16(resources, directory + 12);
  const std::optional<std::uint16_t> ids = ReadU16(resources, directory + 14);
  if (!named || !ids) return std::nullopt;
  const std::uint32_t total = std::uint32_t{*named} + *ids;
  for (std::uint32_t i = 0; i < total; ++i) {
    const std::uint64_t entry = directory + 16ull + 8ull * i;
    const std::optional<std::uint32_t> name = ReadU32(resources, entry);
    const std::optional<std::uint32_t> target = ReadU32(resources, entry + 4);
    if (!name || !target) return std::nullopt;
    // The first word of a named entry is the offset of its name, so only entries from `named` on
    // are compared with the id.
    if (!id || (i >= *named && *name == *id)) return target;
  }
  return std::nullopt;
}

// Goes from the DOS header over the PE header and the data directories to the resources, then down
// their tree. Offsets within the tree count from the start of the resources, but the data entry at
// its end holds an RVA, so the section table is needed a second time.
std::optional<Bytes> FindPeVersion(Bytes file) {
  if (file.size() < 0x40 || file[0] != 'M' || file[1] != 'Z') return std::nullopt;
  const std::uint64_t pe = ReadU32(file, 0x3C).value_or(0);
  const std::optional<std::uint32_t> signature = ReadU32(file, pe);
  if (!signature || *signature != 0x00004550) return std::nullopt;
  const std::optional<std::uint16_t> section_count = ReadU16(file, pe + 6);
  const std::optional<std::uint16_t> optional_size = ReadU16(file, pe + 20);
  const std::uint64_t optional_header = pe + 24;
  const std::optional<std::uint16_t> magic = ReadU16(file, optional_header);
  if (!section_count || !optional_size || !magic || (*magic != 0x10B && *magic != 0x20B)) return std::nullopt;
  // The data directories begin 112 bytes into a 64-bit optional header and 96 into a 32-bit one,
  // with their count in the four bytes before. An entry takes 8 bytes and resources are the third,
  // so theirs spans +16 to +24 and must end within the declared header size.
  const std::uint64_t directories = optional_header + (*magic == 0x20B ? 112 : 96);
  const std::optional<std::uint32_t> directory_count = ReadU32(file, directories - 4);
  if (!directory_count || *directory_count < 3 || directories + 24 > optional_header + *optional_size) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> resource_rva = ReadU32(file, directories + 16);
  const std::optional<std::uint32_t> resource_size = ReadU32(file, directories + 20);
  if (!resource_rva || !resource_size || *resource_rva == 0) return std::nullopt;
  // The section table follows directly on the optional header.
  const PeSections sections{optional_header + *optional_size, *section_count};
  const std::optional<std::uint64_t> resource_offset = RvaToOffset(file, sections, *resource_rva);
  if (!resource_offset) return std::nullopt;
  const std::optional<Bytes> resources = Slice(file, *resource_offset, *resource_size);
  if (!resources) return std::nullopt;

  // Three levels: type, name, language; the first two must be directories.
  std::uint32_t at = 0;
  for (int level = 0; level < 3; ++level) {
    const std::optional<std::uint32_t> target =
        DirectoryEntry(*resources, at, level == 0 ? std::optional<std::uint32_t>(kVersionResourceType) : std::nullopt);
    // The third level must lead to a data entry. As the walk takes three steps at most, entries
    // that point back to their own directory cannot make it endless.
    if (!target || ((*target & kSubdirectoryBit) != 0) != (level < 2)) return std::nullopt;
    at = *target & ~kSubdirectoryBit;
  }
  const std::optional<std::uint32_t> data_rva = ReadU32(*resources, at);
  const std::optional<std::uint32_t> data_size = ReadU32(*resources, at + 4);
  if (!data_rva || !data_size) return std::nullopt;
  const std::optional<std::uint64_t> data_offset = RvaToOffset(file, sections, *data_rva);
  if (!data_offset) return std::nullopt;
  return Slice(file, *data_offset, *data_size);
}

}  // namespace

std::optional<std::span<const std::uint8_t>> FindVersionResource(std::span<const std::uint8_t> file) {
  if (file.size() >= 4 && file[0] == 0x7F && file[1] == 'E' && file[2] == 'L' && file[3] == 'F') {
    return FindElfSection(file, kVersionSectionName);
  }
  return FindPeVersion(file);
}

FileVersionRead ReadFileVersionInfo(const std::string& path) {
  FileVersionRead read;
  std::ifstream in(path, std::ios::binary);
  if (!in) return read;
  std::vector<std::uint8_t> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    return read;
  }
  if (in.bad()) return read;
  // Set before the search, so a file without a resource is readable with an empty block.
  // VerInstallFile relies on this to tell an existing file it cannot read from one with nothing to
  // compare.
  read.readable = true;
  if (const std::optional<std::span<const std::uint8_t>> block = FindVersionResource(bytes)) {
    read.block.assign(block->begin(), block->end());
  }
  return read;
}

// This reads the whole file; a caller that wants the block as well gets both from one
// ReadFileVersionInfo.
std::uint32_t GetFileVersionInfoSize(const std::string& path) {
  return static_cast<std::uint32_t>(ReadFileVersionInfo(path).block.size());
}

// `block` is replaced even on failure and is then empty.
bool GetFileVersionInfo(const std::string& path, std::vector<std::uint8_t>& block) {
  block = ReadFileVersionInfo(path).block;
  return !block.empty();
}

}  // namespace installer
