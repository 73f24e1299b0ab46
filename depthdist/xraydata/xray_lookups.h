// DEPTHMC's lookups in the X-ray data files: the specimen's name, atomic
// weight and density for an element, and the edge and line energies of a run.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "depthdist/xraydata/xray_files.h"
#include "shell/records/element_record.h"

namespace xraydata {

// AN_DATA is read with a window of 60 characters, so a label of up to 59
// characters is found; the specimen name keeps its first 19.
inline constexpr int kNameSearchWindow = 60;
inline constexpr std::size_t kSpecimenNameCapacity = 19;

// The file that stopped a lookup, and why. The window layer shows that file's
// message for every status: a damaged file, like a missing one, is mended by
// putting a proper copy in place.
struct FileFailure {
  XrayFile file;
  mcshell::LookupStatus status;
};

// The values a numeric file's records may hold: atomic weights and densities
// as the dialogs accept them, energies finite and not negative. Any other
// value is unusable, like a damaged record.
const mcshell::ValueRange& ValueRangeOf(XrayFile file);

// Opens a data file for reading from the start; nullptr when it cannot be
// opened. The lookups read through one, so that they also run on files held
// in memory.
using XrayFileOpener = std::function<std::unique_ptr<std::istream>(XrayFile)>;

// The data files of `directory`, by their names.
XrayFileOpener FilesIn(const std::filesystem::path& directory);

struct Specimen {
  std::string name;
  double z = 0;
  double atomic_weight = 0;  // g/mol
  double density = 0;        // g/cm3
  std::string density_text;
};

struct SpecimenLookup {
  Specimen specimen;
  std::optional<FileFailure> failure;  // set when the specimen fell back to silicon
};

// The specimen for atomic number z (n = trunc(z)) from AN_DATA, AW_DATA and
// ARO_DATA, in this order. If any of them cannot be opened or holds no
// usable record n, the specimen is silicon (name "Si (Silicon)",
// Z = 14, A = 28.0855, rho = 2.34, density text "2.34"), whatever was read
// before, and the failure names the first such file.
SpecimenLookup LookupSpecimenName(const XrayFileOpener& open, double z);
SpecimenLookup LookupSpecimenName(const std::filesystem::path& directory, double z);

// Energies in keV of element n.
struct EdgeAndLineData {
  double k_edge = 0;
  double l_edge = 0;
  double m_edge = 0;
  double k_line = 0;
  double l_line = 0;
  double m_line = 0;
};

// Exactly one of the two is set.
struct EdgeAndLineLookup {
  std::optional<EdgeAndLineData> data;
  std::optional<FileFailure> failure;
};

// The edge energies from KAB_DATA, LAB_DATA and MAB_DATA, and the line
// energies from KA_DATA, LA_DATA and MA_DATA, each in this order into `data`;
// the first file that cannot be opened or holds no usable record n stops the
// reading and is returned. A run reads the edges first, since a beam that
// excites no line needs no line energies.
std::optional<FileFailure> ReadEdgeData(const std::filesystem::path& directory, int n, EdgeAndLineData& data);
std::optional<FileFailure> ReadLineData(const std::filesystem::path& directory, int n, EdgeAndLineData& data);

// Reads KAB_DATA, LAB_DATA, MAB_DATA, KA_DATA, LA_DATA and MA_DATA in this
// order; the first file that cannot be opened or holds no usable record n
// stops the lookup, and what was read before is discarded.
EdgeAndLineLookup ReadEdgeAndLineData(const XrayFileOpener& open, int n);
EdgeAndLineLookup ReadEdgeAndLineData(const std::filesystem::path& directory, int n);

}  // namespace xraydata
