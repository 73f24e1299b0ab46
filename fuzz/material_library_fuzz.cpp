// The library reader and the rewrite: every offset the reader gives lies
// inside the file, and in a library whose records are whole, a record
// modified, added or deleted reads back as written while every other record
// reads as before.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/material_library/material_library.h"
#include "shell/material_library/material_library_writer.h"

namespace {

using mcshell::MaterialLibrary;
using mcshell::MaterialRecord;

void CheckOffsets(const MaterialLibrary& library, int value_count) {
  const std::string& bytes = library.bytes;
  FUZZ_CHECK(library.append_at <= bytes.size());
  if (bytes.find(';') == std::string::npos) {
    FUZZ_CHECK(library.append_at == bytes.size());
  } else {
    FUZZ_CHECK(bytes[library.append_at - 1] == ';' && bytes.find(';', library.append_at) == std::string::npos);
  }
  for (const MaterialRecord& record : library.records) {
    FUZZ_CHECK(record.begin <= record.end && record.end <= bytes.size());
    FUZZ_CHECK(record.values.size() <= static_cast<std::size_t>(value_count));
    FUZZ_CHECK(record.name.find(']') == std::string::npos);
    for (const std::string& value : record.values) FUZZ_CHECK(value.find(';') == std::string::npos);
  }
}

// Whole records: no bracket outside a record's "[" name "]", and each record
// with its values before the next one begins (the last before where an
// added record goes).
bool RecordsAreWhole(const MaterialLibrary& library, int value_count) {
  const std::vector<MaterialRecord>& records = library.records;
  const std::string& bytes = library.bytes;
  if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '[')) != records.size() ||
      static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), ']')) != records.size()) {
    return false;
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].values.size() != static_cast<std::size_t>(value_count)) return false;
    const std::size_t next = i + 1 < records.size() ? records[i + 1].begin : library.append_at;
    if (records[i].end > next) return false;
  }
  return true;
}

void CheckSame(const MaterialRecord& have, const MaterialRecord& want) {
  FUZZ_CHECK(have.name == want.name);
  FUZZ_CHECK(have.values == want.values);
}

}  // namespace

// Byte 0: what to do (bit 0: the gas library's two values instead of three;
// bits 1-2: modify, add or delete); byte 1: which record; then the fields,
// separated by \x01: the name, three value texts, the library.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int value_count = data[0] & 1 ? mcshell::kGasValueCount : mcshell::kMaterialValueCount;
  const int operation = (data[0] >> 1) % 3;  // 0 modify, 1 add, 2 delete
  const std::vector<std::string_view> fields = fuzz::Fields({reinterpret_cast<const char*>(data) + 2, size - 2}, 5);
  const MaterialLibrary library = mcshell::ParseMaterialLibrary(std::string(fields[4]), value_count);
  CheckOffsets(library, value_count);
  if (value_count != mcshell::kMaterialValueCount || !RecordsAreWhole(library, value_count)) return 0;

  const std::string name(fields[0]);
  const std::vector<std::string> values = {std::string(fields[1]), std::string(fields[2]), std::string(fields[3])};
  if (!mcshell::LibraryNameAllowed(name)) return 0;
  for (const std::string& value : values)
    if (!mcshell::LibraryValueAllowed(value)) return 0;
  if (operation != 1 && library.records.empty()) return 0;
  const std::size_t index = library.records.empty() ? 0 : data[1] % library.records.size();

  std::size_t begin = library.append_at, end = library.append_at;
  if (operation != 1) {
    begin = library.records[index].begin;
    end = library.records[index].end;
  }
  std::optional<std::string> record;
  if (operation != 2) record = mcshell::LibraryRecordText(name, {" AN", " AW", " TD"}, values);
  const MaterialLibrary after =
      mcshell::ParseMaterialLibrary(mcshell::RewrittenLibraryBytes(library, begin, end, record), value_count);
  CheckOffsets(after, value_count);
  const std::vector<MaterialRecord>& old_records = library.records;
  const std::vector<MaterialRecord>& new_records = after.records;

  MaterialRecord written;
  written.name = name;
  written.values = values;
  switch (operation) {
    case 0:  // in place
      FUZZ_CHECK(new_records.size() == old_records.size());
      for (std::size_t i = 0; i < old_records.size(); ++i) CheckSame(new_records[i], i == index ? written : old_records[i]);
      break;
    case 1:  // after the last record
      FUZZ_CHECK(new_records.size() == old_records.size() + 1);
      for (std::size_t i = 0; i < old_records.size(); ++i) CheckSame(new_records[i], old_records[i]);
      CheckSame(new_records.back(), written);
      break;
    default:  // gone
      FUZZ_CHECK(new_records.size() + 1 == old_records.size());
      for (std::size_t i = 0; i < new_records.size(); ++i) CheckSame(new_records[i], old_records[i < index ? i : i + 1]);
      break;
  }
  return 0;
}
