// DEPTHMC's lookups in the nine X-ray data files, from files held in memory:
// a failed specimen lookup gives silicon, a successful one only values the
// dialogs accept, and a run on what the lookups accept ends with a finite,
// positive range and tallies that are numbers.
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "depthdist/engine/depth_params.h"
#include "depthdist/engine/depth_simulation.h"
#include "fuzz/fuzz_support.h"
#include "physics/text_number.h"

namespace {

using xraydata::XrayFile;

constexpr XrayFile kFiles[] = {XrayFile::kAn, XrayFile::kAw,  XrayFile::kAro, XrayFile::kKa, XrayFile::kLa,
                               XrayFile::kMa, XrayFile::kKab, XrayFile::kLab, XrayFile::kMab};

struct QuietObserver {
  bool PollEscape() { return false; }
  void DataRead() {}
  void Geometry(const depthmc::DepthGeometry&) {}
  void LineStart(depthmc::XrayLine, std::int64_t) {}
  void PhotonDot(depthmc::XrayLine, double, double) {}
  void TrajectoryDone(std::int64_t, std::int64_t) {}
  void LineEnd(depthmc::XrayLine, const depthmc::DepthBins&) {}
  void Interrupted() {}
  void RunEnd(const depthmc::DepthRun&) {}
};

bool IsSilicon(const xraydata::Specimen& s) {
  return s.name == "Si (Silicon)" && s.z == 14 && s.atomic_weight == 28.0855 && s.density == 2.34 &&
         s.density_text == "2.34";
}

}  // namespace

// Byte 0: the atomic number (1 to 92); byte 1: the beam voltage (1 to 500 kV
// in steps of 2); bytes 2 and 3: a mask of the files that are missing, in the
// order below; then the nine files, separated by \x01: an_data, aw_data,
// aro_data, ka_data, la_data, ma_data, kab_data, lab_data, mab_data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int z = data[0] % 92 + 1;
  const double e0 = std::min(1.0 + 2 * data[1], 500.0);
  const unsigned missing = data[2] | data[3] << 8;
  const std::vector<std::string_view> texts =
      fuzz::Fields({reinterpret_cast<const char*>(data) + 4, size - 4}, std::size(kFiles));
  const xraydata::XrayFileOpener open = [&](XrayFile file) -> std::unique_ptr<std::istream> {
    const int index = static_cast<int>(file);
    if (missing & (1u << index)) return nullptr;
    return std::make_unique<std::istringstream>(std::string(texts[index]));
  };
  static_assert(static_cast<int>(XrayFile::kMab) == 8, "texts are indexed by file");

  const xraydata::SpecimenLookup specimen = xraydata::LookupSpecimenName(open, z);
  const xraydata::Specimen& s = specimen.specimen;
  if (specimen.failure) {
    FUZZ_CHECK(IsSilicon(s));
  } else {
    FUZZ_CHECK(s.z == z);
    FUZZ_CHECK(s.name.size() <= xraydata::kSpecimenNameCapacity);
    FUZZ_CHECK(mcshell::kAtomicWeightRange.Contains(s.atomic_weight));
    FUZZ_CHECK(mcshell::kDensityRange.Contains(s.density));
    FUZZ_CHECK(s.density_text.size() <= mcshell::kNumberTextCapacity);
    FUZZ_CHECK(mcphysics::Atof(s.density_text) == s.density);
  }

  const xraydata::EdgeAndLineLookup energies = xraydata::ReadEdgeAndLineData(open, z);
  FUZZ_CHECK(energies.data.has_value() != energies.failure.has_value());
  if (!energies.data) return 0;
  const xraydata::EdgeAndLineData& d = *energies.data;
  for (double energy : {d.k_edge, d.l_edge, d.m_edge, d.k_line, d.l_line, d.m_line})
    FUZZ_CHECK(mcshell::kEnergyRange.Contains(energy));
  if (specimen.failure) return 0;

  depthmc::DepthRunParams params;
  params.e0 = e0;
  params.n = 1;
  depthmc::DepthRun run;
  QuietObserver observer;
  const depthmc::DepthRunStatus status =
      depthmc::RunDepthSimulation(depthmc::InputOf(s, params), d, 640, 480, 1, run, observer);
  if (status == depthmc::DepthRunStatus::kNotExcitable) return 0;
  FUZZ_CHECK(std::isfinite(run.constants.range_um) && run.constants.range_um > 0);
  for (const depthmc::LineRecord& line : run.lines)
    for (double bin : line.stored) FUZZ_CHECK(bin >= 0);
  return 0;
}
