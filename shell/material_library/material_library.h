// The bracketed-record library files "data.blk" (materials) and "data.gas"
// (gases): a heading ending with "*", then records "[" name "]" followed by
// values written as key "=" value ";", the first record after the heading and
// every later one after the ";" that ends the previous record.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mcshell {

// Values per record: atomic number, atomic weight and density in "data.blk";
// effective atomic number and density in "data.gas".
inline constexpr int kMaterialValueCount = 3;
inline constexpr int kGasValueCount = 2;
// Room in the fields that names and values are copied into.
inline constexpr std::size_t kLibraryNameCapacity = 19;
inline constexpr std::size_t kLibraryValueCapacity = 9;

// One record as the readers see it. Offsets index MaterialLibrary::bytes, so
// that a rewrite can copy the bytes around a record unchanged.
struct MaterialRecord {
  // The whole text between "[" and the next "]"; a name longer than
  // kLibraryNameCapacity is kept whole and cut only where it is copied.
  std::string name;
  // The texts between the first value_count "="/";" pairs after the "]",
  // taken by position whatever their keys. Fewer when the file ends first.
  std::vector<std::string> values;
  // Just after the nearest ";" or "*" before the "[" (0 when there is none):
  // where the record begins for a rewrite.
  std::size_t begin = 0;
  // Just after the ";" of the last value; the file's size when the record
  // is incomplete.
  std::size_t end = 0;
};

struct MaterialLibrary {
  std::string bytes;  // the file as read, without line-end translation
  std::vector<MaterialRecord> records;  // in file order
  // Just after the last ";" of the file, where an added record goes, before
  // the closing text; the file's size when it holds no ";".
  std::size_t append_at = 0;
};

// Parses library text. Records are found as the selection list finds them:
// each "[" with the next "]"; a "[" without a "]" ends the list.
MaterialLibrary ParseMaterialLibrary(std::string bytes, int value_count);

// Reads and parses a library file; nullopt when it cannot be opened.
std::optional<MaterialLibrary> ReadMaterialLibrary(const std::filesystem::path& path, int value_count);

// The first record, from the start of the file, whose name contains `text`
// (case-sensitive; an empty text finds the first record); nullptr when no
// name contains it, so that the caller leaves its slot unchanged.
const MaterialRecord* FindMaterial(const MaterialLibrary& library, std::string_view text);

}  // namespace mcshell
