/*
 * Looks up an element's specimen data and its edge and line energies, reading each file through an
 * opener that returns a stream or null. The directory overloads wrap the path in such an opener
 * and call the same code. Files are read in a fixed order and the first failure ends the lookup,
 * so the file reported is the first bad one in that order. A failed specimen lookup still yields a
 * usable specimen, silicon; a failed energy lookup yields none.
 */
#include "depthdist/xraydata/xray_lookups.h"

#include <array>
#include <cmath>
#include <fstream>
#include <span>

namespace xraydata {
namespace {

using mcshell::ElementValue;
using mcshell::LookupStatus;

Specimen Silicon() { return {"Si (Silicon)", 14, 28.0855, 2.34, "2.34"}; }

// n = trunc(z), kept inside int for any z the caller passes.
int RecordOf(double z) {
  // Written as a negation so that NaN, which fails both comparisons, also gives 0. The upper bound
  // matters because converting a double that does not fit in int is undefined. So 3.7 gives 3,
  // while 0.5 and 1e9 give 0, which the lookups report as no record.
  if (!(z >= 1 && z < 1e6)) return 0;
  return static_cast<int>(std::trunc(z));
}

ElementValue NumberOf(const XrayFileOpener& open, XrayFile file, int n) {
  const std::unique_ptr<std::istream> stream = open(file);
  // Null from the opener is the only sign of a missing file; other failures take their status from
  // the reader.
  if (!stream) return {LookupStatus::kFileMissing, 0, {}};
  return mcshell::ElementValueOf(*stream, n, ValueRangeOf(file));
}

}  // namespace

const mcshell::ValueRange& ValueRangeOf(XrayFile file) {
  switch (file) {
    case XrayFile::kAw: return mcshell::kAtomicWeightRange;
    case XrayFile::kAro: return mcshell::kDensityRange;
    default: return mcshell::kEnergyRange;  // the line and edge files; AN_DATA holds names
  }
}

XrayFileOpener FilesIn(const std::filesystem::path& directory) {
  // The directory is captured by copy, so the opener stays valid after the caller's path is gone.
  return [directory](XrayFile file) -> std::unique_ptr<std::istream> {
    // Binary mode keeps Windows from translating line ends, so the reader sees the file's bytes as
    // they are.
    auto stream = std::make_unique<std::ifstream>(directory / FileName(file), std::ios::binary);
    if (!stream->is_open()) return nullptr;
    return stream;
  };
}

SpecimenLookup LookupSpecimenName(const XrayFileOpener& open, double z) {
  const int n = RecordOf(z);

  const std::unique_ptr<std::istream> an_file = open(XrayFile::kAn);
  if (!an_file) return {Silicon(), FileFailure{XrayFile::kAn, LookupStatus::kFileMissing}};
  std::optional<std::string> label = mcshell::ReadElementRecord(*an_file, n, kNameSearchWindow);
  if (!label) return {Silicon(), FileFailure{XrayFile::kAn, LookupStatus::kNoRecord}};
  // An overlong label is cut, not refused: 59 characters become the first 19.
  if (label->size() > kSpecimenNameCapacity) label->resize(kSpecimenNameCapacity);

  const ElementValue weight = NumberOf(open, XrayFile::kAw, n);
  if (weight.status != LookupStatus::kFound) return {Silicon(), FileFailure{XrayFile::kAw, weight.status}};
  const ElementValue density = NumberOf(open, XrayFile::kAro, n);
  if (density.status != LookupStatus::kFound) return {Silicon(), FileFailure{XrayFile::kAro, density.status}};

  // Reached only when all three files gave a value. The specimen keeps z with its fraction,
  // although the records were chosen by n.
  return {{std::move(*label), z, weight.value, density.value, density.text}, std::nullopt};
}

SpecimenLookup LookupSpecimenName(const std::filesystem::path& directory, double z) {
  return LookupSpecimenName(FilesIn(directory), z);
}

namespace {

// Stores each value through its pointer as soon as it is read. After a failure the values before
// it are already written, and those after it are untouched.
std::optional<FileFailure> ReadValues(const XrayFileOpener& open, int n,
                                      std::span<const std::pair<XrayFile, double*>> reads) {
  for (const auto& [file, value] : reads) {
    const ElementValue read = NumberOf(open, file, n);
    if (read.status != LookupStatus::kFound) return FileFailure{file, read.status};
    *value = read.value;
  }
  return std::nullopt;
}

std::optional<FileFailure> ReadEdgeData(const XrayFileOpener& open, int n, EdgeAndLineData& data) {
  // The order of the entries is the order of reading, and so decides which file is reported when
  // several fail.
  const std::array<std::pair<XrayFile, double*>, 3> reads = {
      {{XrayFile::kKab, &data.k_edge}, {XrayFile::kLab, &data.l_edge}, {XrayFile::kMab, &data.m_edge}}};
  return ReadValues(open, n, reads);
}

std::optional<FileFailure> ReadLineData(const XrayFileOpener& open, int n, EdgeAndLineData& data) {
  const std::array<std::pair<XrayFile, double*>, 3> reads = {
      {{XrayFile::kKa, &data.k_line}, {XrayFile::kLa, &data.l_line}, {XrayFile::kMa, &data.m_line}}};
  return ReadValues(open, n, reads);
}

}  // namespace

// On failure the caller's data may be partly updated, so it should be used only when nothing is
// returned.
std::optional<FileFailure> ReadEdgeData(const std::filesystem::path& directory, int n, EdgeAndLineData& data) {
  return ReadEdgeData(FilesIn(directory), n, data);
}

std::optional<FileFailure> ReadLineData(const std::filesystem::path& directory, int n, EdgeAndLineData& data) {
  return ReadLineData(FilesIn(directory), n, data);
}

EdgeAndLineLookup ReadEdgeAndLineData(const XrayFileOpener& open, int n) {
  // Filled locally and handed out only when both groups succeed, so a partial set never reaches
  // the caller. If an edge file fails, the line files are not opened.
  EdgeAndLineData data;
  std::optional<FileFailure> failure = ReadEdgeData(open, n, data);
  if (!failure) failure = ReadLineData(open, n, data);
  if (failure) return {std::nullopt, failure};
  return {data, std::nullopt};
}

EdgeAndLineLookup ReadEdgeAndLineData(const std::filesystem::path& directory, int n) {
  return ReadEdgeAndLineData(FilesIn(directory), n);
}

}  // namespace xraydata
