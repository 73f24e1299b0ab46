#include "batch/gas_options.h"

#include <cstddef>

#include "batch/command_line.h"
#include "gaspath/engine/gas_parameter_checks.h"
#include "multilayer/engine/parameter_checks.h"
#include "physics/text_number.h"

namespace mcsim {
namespace {

using mcphysics::Atof;
using vapormc::GasParamState;

// What to print on standard error.
using Error = std::string;

// The dialog's warning for a value it would refuse, after a line naming it.
Error Refused(std::string_view option, std::string_view value, std::string_view warning) {
  return {RefusedValue("gas", option, value, warning)};
}

// Capacity of the 10-byte number fields and of the 8-byte trajectory count.
constexpr std::size_t kField = 9;
constexpr std::size_t kCountField = 7;
constexpr std::size_t kNameField = 19;

struct RawOptions {
  std::string_view eo = "10", traj = "199", zoom = "1.0", pressure = "2", path = "20";
  std::optional<std::string_view> gas, gas_name, specimen;
  std::optional<std::string_view> seed, size;
};

std::optional<Error> CheckGas(const RawOptions& raw, vapormc::GasParams& gas) {
  if (raw.gas) {
    const std::vector<std::string_view> f = SplitCommas(*raw.gas);
    if (f.size() != 2) return Error{"mcsim gas: --gas takes Z,DENSITY (effective atomic number, g/l at 760 Torr)"};
    if (!IsFieldNumber(f[0], kField) || !vapormc::GasAtomicNumberAccepted(Atof(f[0])))
      return Refused("--gas", *raw.gas, layermc::WarningText(layermc::ParamState::kAtomicNumber));
    if (!IsFieldNumber(f[1], kField) || !vapormc::GasDensityAccepted(Atof(f[1])))
      return Refused("--gas", *raw.gas, vapormc::kGasDensityWarning);
    gas.zg_text.Reset(f[0]);
    gas.rho_gl_text.Reset(f[1]);
    gas.name.Reset("Name Unknown");
  }
  if (raw.gas_name) {
    if (raw.gas_name->empty() || raw.gas_name->size() > kNameField)
      return Error{"mcsim gas: --gas-name takes a name of 1 to 19 characters"};
    gas.name.Reset(*raw.gas_name);
  }
  if (!IsFieldNumber(raw.pressure, kField) || !vapormc::PressureOnConfirmation(Atof(raw.pressure)))
    return Refused("--pressure", raw.pressure, vapormc::WarningText(GasParamState::kPressure));
  if (!IsFieldNumber(raw.path, kField) || !vapormc::PathLengthAccepted(Atof(raw.path)))
    return Refused("--path", raw.path, vapormc::WarningText(GasParamState::kPathLength));
  gas.p_text.Reset(raw.pressure);
  gas.l_text.Reset(raw.path);
  return std::nullopt;
}

std::optional<Error> CheckSpecimen(std::string_view value, simcore::MaterialParams& specimen) {
  const std::vector<std::string_view> f = SplitCommas(value);
  if (f.size() != 3)
    return Error{"mcsim gas: --specimen takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"};
  if (!IsFieldNumber(f[0], kField) || !vapormc::SpecimenAtomicNumberAccepted(Atof(f[0])))
    return Refused("--specimen", value, vapormc::WarningText(GasParamState::kAtomicNumber));
  if (!IsFieldNumber(f[1], kField) || !layermc::AtomicWeightAccepted(Atof(f[1])))
    return Refused("--specimen", value, vapormc::WarningText(GasParamState::kAtomicWeight));
  if (!IsFieldNumber(f[2], kField) || !layermc::DensityOnConfirmation(Atof(f[2])))
    return Refused("--specimen", value, vapormc::WarningText(GasParamState::kDensity));
  specimen.z_text.Reset(f[0]);
  specimen.w_text.Reset(f[1]);
  specimen.rho_text.Reset(f[2]);
  return std::nullopt;
}

std::optional<Error> Validate(const RawOptions& raw, GasOptions& out) {
  vapormc::GasParameterStore& p = out.params;
  if (!IsFieldNumber(raw.eo, kField) || !layermc::EoOnConfirmation(Atof(raw.eo)))
    return Refused("--eo", raw.eo, vapormc::WarningText(GasParamState::kEo));
  if (!IsFieldNumber(raw.traj, kCountField) || !layermc::TrajectoriesAccepted(raw.traj))
    return Refused("--traj", raw.traj, vapormc::WarningText(GasParamState::kTrajectories));
  if (!IsFieldNumber(raw.zoom, kField) || !vapormc::ZoomFactorAccepted(Atof(raw.zoom)))
    return Refused("--zoom", raw.zoom, vapormc::kZoomFactorWarning);
  p.run.eo_text.Reset(raw.eo);
  p.run.n_text.Reset(raw.traj);
  p.run.f_text.Reset(raw.zoom);
  if (auto e = CheckGas(raw, p.gas)) return e;
  if (raw.specimen) {
    if (auto e = CheckSpecimen(*raw.specimen, p.specimen)) return e;
  }

  if (raw.seed) {
    const auto seed = WholeNumber(*raw.seed, 0, 65535);
    if (!seed) return Error{"mcsim gas: --seed takes a whole number from 0 to 65535"};
    out.seed = static_cast<std::uint16_t>(*seed);
  }
  if (raw.size) {
    // Below 200 rows the specimen surface would not lie below the aperture.
    const std::size_t x = raw.size->find('x');
    const auto w = WholeNumber(raw.size->substr(0, x), 100, 10000);
    const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber(raw.size->substr(x + 1), 200, 10000);
    if (!w || !h)
      return Error{"mcsim gas: --size takes WxH, from 100x200 to 10000x10000 pixels, such as 640x480"};
    out.width = *w;
    out.height = *h;
  }
  if (out.json_path == "-" && out.csv_path == "-")
    return Error{"mcsim gas: --json and --csv cannot both write to standard output"};
  p.ConvertTexts();
  return std::nullopt;
}

}  // namespace

const char kGasHelp[] =
    "Usage: mcsim gas [options]\n"
    "Runs primary electrons through the gas column of a low-vacuum microscope\n"
    "into a bulk specimen, and backscattered electrons back up to the final\n"
    "aperture, as VAPORMC does; prints the run's header line, the share of BSE\n"
    "at the aperture and the unscattered fraction of the beam.\n"
    "\n"
    "Beam, gas and specimen (defaults: 10 kV, 199 primaries, air at 2 Torr\n"
    "over 20 mm, aluminium):\n"
    "  --eo KV             beam voltage, 0.5 to 500 kV\n"
    "  --traj N            number of primaries, 1 to 100000\n"
    "  --zoom F            zooming-out factor of the specimen view, 1 to 100\n"
    "  --gas Z,DENSITY     the gas: effective atomic number (1-92) and density in\n"
    "                      g/l at 760 Torr (above 0.089, below 10); default air\n"
    "                      7.2,1.286\n"
    "  --gas-name NAME     the gas name the header shows (up to 19 characters)\n"
    "  --pressure TORR     gas pressure, 0.02 to 20 Torr\n"
    "  --path MM           path length from the aperture to the specimen, 1 to 200 mm\n"
    "  --specimen Z,W,RHO  the specimen: atomic number (1-99), atomic weight\n"
    "                      (1-260), density in g/cm3 (above 0, below 23);\n"
    "                      default 13,26.98,2.69\n"
    "\n"
    "Run:\n"
    "  --seed N            random seed 0 to 65535, to replay a run exactly;\n"
    "                      without it the seed comes from the clock and is printed\n"
    "  --size WxH          plot size in pixels the run is laid out for (640x480)\n"
    "\n"
    "Output:\n"
    "  --json PATH         seed, parameters, plot geometry, tallies and result\n"
    "                      lines as JSON; - writes it alone to standard output\n"
    "  --csv PATH          beam profiles and aperture bins as CSV; - for standard output\n"
    "  --help              this text\n"
    "\n"
    "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
    "primaries completed. A value out of range prints the warning of the\n"
    "dialog and exits with status 2.\n";

GasParse ParseGasOptions(const std::vector<std::string_view>& args) {
  GasOptions options;
  RawOptions raw;
  const CommandLine line = ParseCommandLine("gas", args, {
      {"--eo", &raw.eo},
      {"--traj", &raw.traj},
      {"--zoom", &raw.zoom},
      {"--gas", &raw.gas},
      {"--gas-name", &raw.gas_name},
      {"--pressure", &raw.pressure},
      {"--path", &raw.path},
      {"--specimen", &raw.specimen},
      {"--seed", &raw.seed},
      {"--size", &raw.size},
      {"--json", &options.json_path},
      {"--csv", &options.csv_path},
  });
  return FinishParse<GasParse>(line, std::move(options), [&](auto& o) { return Validate(raw, o); });
}

}  // namespace mcsim
