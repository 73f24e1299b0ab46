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
  if (!(z >= 1 && z < 1e6)) return 0;
  return static_cast<int>(std::trunc(z));
}

}  // namespace

SpecimenLookup LookupSpecimenName(const std::filesystem::path& directory, double z) {
  const int n = RecordOf(z);

  std::ifstream an_file(directory / FileName(XrayFile::kAn), std::ios::binary);
  if (!an_file.is_open()) return {Silicon(), FileFailure{XrayFile::kAn, LookupStatus::kFileMissing}};
  std::optional<std::string> label = mcshell::ReadElementRecord(an_file, n, kNameSearchWindow);
  if (!label) return {Silicon(), FileFailure{XrayFile::kAn, LookupStatus::kNoRecord}};
  if (label->size() > kSpecimenNameCapacity) label->resize(kSpecimenNameCapacity);

  const ElementValue weight = mcshell::ReadElementValue(directory / FileName(XrayFile::kAw), n);
  if (weight.status != LookupStatus::kFound) return {Silicon(), FileFailure{XrayFile::kAw, weight.status}};
  const ElementValue density = mcshell::ReadElementValue(directory / FileName(XrayFile::kAro), n);
  if (density.status != LookupStatus::kFound) return {Silicon(), FileFailure{XrayFile::kAro, density.status}};

  return {{std::move(*label), z, weight.value, density.value, density.text}, std::nullopt};
}

namespace {

std::optional<FileFailure> ReadValues(const std::filesystem::path& directory, int n,
                                      std::span<const std::pair<XrayFile, double*>> reads) {
  for (const auto& [file, value] : reads) {
    const ElementValue read = mcshell::ReadElementValue(directory / FileName(file), n);
    if (read.status != LookupStatus::kFound) return FileFailure{file, read.status};
    *value = read.value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileFailure> ReadEdgeData(const std::filesystem::path& directory, int n, EdgeAndLineData& data) {
  const std::array<std::pair<XrayFile, double*>, 3> reads = {
      {{XrayFile::kKab, &data.k_edge}, {XrayFile::kLab, &data.l_edge}, {XrayFile::kMab, &data.m_edge}}};
  return ReadValues(directory, n, reads);
}

std::optional<FileFailure> ReadLineData(const std::filesystem::path& directory, int n, EdgeAndLineData& data) {
  const std::array<std::pair<XrayFile, double*>, 3> reads = {
      {{XrayFile::kKa, &data.k_line}, {XrayFile::kLa, &data.l_line}, {XrayFile::kMa, &data.m_line}}};
  return ReadValues(directory, n, reads);
}

EdgeAndLineLookup ReadEdgeAndLineData(const std::filesystem::path& directory, int n) {
  EdgeAndLineData data;
  std::optional<FileFailure> failure = ReadEdgeData(directory, n, data);
  if (!failure) failure = ReadLineData(directory, n, data);
  if (failure) return {std::nullopt, failure};
  return {data, std::nullopt};
}

}  // namespace xraydata
