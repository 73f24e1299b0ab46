// mcsim's command lines, parsed in memory as mcsim parses them: a refused
// line gives a message naming its command, an accepted one holds only values
// inside the ranges the dialogs accept, and neither touches a file the line
// names.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "batch/depth_options.h"
#include "batch/foil_options.h"
#include "batch/gas_options.h"
#include "batch/layer_options.h"
#include "depthdist/engine/parameter_checks.h"
#include "fuzz/fuzz_support.h"
#include "gaspath/engine/gas_parameter_checks.h"
#include "multilayer/engine/parameter_checks.h"
#include "physics/text_number.h"
#include "simcore/shared_checks.h"
#include "singlescatter/engine/foil_parameter_checks.h"

namespace {

// Arguments a line holds at most; the last one takes the rest of the input.
constexpr std::size_t kMaxArguments = 24;

// What a file named on the line is like: whether it exists, its size and
// when it last changed; every argument, and what follows "=" in one, may
// name a file.
using FileState = std::tuple<bool, off_t, std::int64_t, std::int64_t>;

std::vector<FileState> NamedFiles(const std::vector<std::string_view>& args) {
  std::vector<FileState> states;
  auto add = [&states](std::string_view name) {
    struct stat status {};
    const std::string path(name);
    if (::lstat(path.c_str(), &status) != 0) {
      states.emplace_back(false, 0, 0, 0);
    } else if (S_ISDIR(status.st_mode)) {
      // A directory such as ".." changes whenever anything is made in it;
      // an output written into one is a file the line names itself.
      states.emplace_back(true, 0, 0, 0);
    } else {
      states.emplace_back(true, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    }
  };
  for (const std::string_view arg : args) {
    if (arg.empty() || arg.find('\0') != std::string_view::npos) continue;
    add(arg);
    if (const std::size_t equals = arg.find('='); equals != std::string_view::npos && equals + 1 < arg.size())
      add(arg.substr(equals + 1));
  }
  return states;
}

void CheckSharedValues(const mcsim::RunOptions& o) {
  FUZZ_CHECK(o.width >= 100 && o.width <= 10000);
  FUZZ_CHECK(o.height >= 100 && o.height <= 10000);
  FUZZ_CHECK(!o.threads || (*o.threads >= 1 && *o.threads <= 1024));
  FUZZ_CHECK(o.json_path != "-" || o.csv_path != "-");
  FUZZ_CHECK(o.json_path.empty() || o.json_path != o.csv_path);
}

void CheckMaterial(const simcore::MaterialParams& m, bool (*z_accepted)(double)) {
  FUZZ_CHECK(z_accepted(m.z));
  FUZZ_CHECK(simcore::AtomicWeightAccepted(m.w));
  FUZZ_CHECK(simcore::DensityOnConfirmation(m.rho));
}

void CheckValues(const mcsim::LayerOptions& o) {
  const layermc::ParameterStore& p = o.params;
  FUZZ_CHECK(simcore::EoOnConfirmation(p.run.eo));
  FUZZ_CHECK(simcore::TiltAccepted(p.run.t));
  FUZZ_CHECK(simcore::kTrajectoriesRange.Accepts(p.run.tn));
  FUZZ_CHECK(p.run.ln >= 1 && p.run.ln <= layermc::kMaxFilms);
  for (int i = 0; i <= p.run.ln; ++i) {
    CheckMaterial(p.layers[i], layermc::AtomicNumberAccepted);
    if (i < p.run.ln) FUZZ_CHECK(layermc::FilmThicknessAccepted(p.layers[i].thickness));
  }
}

void CheckValues(const mcsim::GasOptions& o) {
  const vapormc::GasParameterStore& p = o.params;
  FUZZ_CHECK(simcore::EoOnConfirmation(p.run.eo));
  FUZZ_CHECK(simcore::kTrajectoriesRange.Accepts(p.run.n));
  FUZZ_CHECK(vapormc::ZoomFactorAccepted(p.run.f));
  FUZZ_CHECK(vapormc::GasAtomicNumberAccepted(p.gas.zg));
  FUZZ_CHECK(vapormc::GasDensityAccepted(p.gas.rho_gl));
  FUZZ_CHECK(vapormc::PressureOnConfirmation(p.gas.p));
  FUZZ_CHECK(vapormc::PathLengthAccepted(p.gas.l));
  CheckMaterial(p.specimen, vapormc::SpecimenAtomicNumberAccepted);
}

void CheckValues(const mcsim::FoilOptions& o) {
  const foilmc::FoilParameterStore& p = o.params;
  FUZZ_CHECK(simcore::EoOnConfirmation(p.eo));
  FUZZ_CHECK(foilmc::AtomicNumberAccepted(p.z));
  FUZZ_CHECK(simcore::AtomicWeightAccepted(p.w));
  FUZZ_CHECK(simcore::DensityOnConfirmation(p.rho));
  FUZZ_CHECK(p.bulk_mode || foilmc::ThicknessOnConfirmation(p.thickness));
  FUZZ_CHECK(simcore::TiltAccepted(p.tilt));
  FUZZ_CHECK(simcore::kTrajectoriesRange.Accepts(p.n));
}

void CheckValues(const mcsim::DepthOptions& o) {
  const depthmc::DepthRunParams& p = o.params;
  FUZZ_CHECK(depthmc::EoAccepted(p.e0));
  FUZZ_CHECK(depthmc::TiltAccepted(p.tilt));
  FUZZ_CHECK(p.n >= 1 && p.n <= 1000);
  FUZZ_CHECK(depthmc::TakeoffOnConfirmation(p.takeoff));
  FUZZ_CHECK(p.show_phi_bars == 0 || p.show_phi_bars == 1);
  FUZZ_CHECK(!o.element || (*o.element >= 1 && *o.element <= 92));
  FUZZ_CHECK(!o.rho_text || depthmc::DensityOnConfirmation(mcphysics::Atof(*o.rho_text)));
}

template <class Parse>
void CheckLine(std::string_view command, Parse parse, const std::vector<std::string_view>& args) {
  const std::vector<FileState> before = NamedFiles(args);
  const auto parsed = parse(args);
  FUZZ_CHECK(parsed.options.has_value() != !parsed.error.empty());
  if (!parsed.options) {
    const std::string prefix = "mcsim " + std::string(command) + ": ";
    FUZZ_CHECK(parsed.error.starts_with(prefix) && parsed.error.size() > prefix.size());
  } else if (!parsed.options->help) {
    CheckSharedValues(*parsed.options);
    CheckValues(*parsed.options);
  }
  // Parsing only reads: every file the line names is as it was.
  FUZZ_CHECK(NamedFiles(args) == before);
}

}  // namespace

// Byte 0: the command (layer, gas, foil, depth); then the arguments after
// its name, separated by \x01.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> args;
  if (!text.empty()) args = fuzz::Fields(text, kMaxArguments);
  while (!args.empty() && args.back().data() == nullptr) args.pop_back();
  switch (data[0] % 4) {
    case 0: CheckLine("layer", mcsim::ParseLayerOptions, args); break;
    case 1: CheckLine("gas", mcsim::ParseGasOptions, args); break;
    case 2: CheckLine("foil", mcsim::ParseFoilOptions, args); break;
    default: CheckLine("depth", mcsim::ParseDepthOptions, args); break;
  }
  return 0;
}
