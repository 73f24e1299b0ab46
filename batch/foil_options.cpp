#include "batch/foil_options.h"

#include <cstddef>

#include "batch/command_line.h"
#include "multilayer/engine/parameter_checks.h"
#include "physics/text_number.h"
#include "singlescatter/engine/foil_parameter_checks.h"

namespace mcsim {
namespace {

using foilmc::FoilParamState;
using mcphysics::Atof;

// The dialog's warning for a value it would refuse, after a line naming it.
std::string Refused(std::string_view option, std::string_view value, FoilParamState state) {
  return RefusedValue("foil", option, value, foilmc::WarningText(state));
}

// The material's fields hold nine characters, as the store's texts do.
constexpr std::size_t kFieldCapacity = 9;

// Options not given keep the store's defaults, which are the dialog's.
struct RawOptions {
  std::optional<std::string_view> eo, material, thickness, tilt, traj, seed, size, out_of_plot;
  bool bulk = false, foil = false;
};

std::optional<std::string> CheckMaterial(std::string_view value, const std::vector<std::string_view>& f) {
  if (f.size() != 3) return "mcsim foil: --material takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)";
  if (!IsFieldNumber(f[0], kFieldCapacity) || !foilmc::AtomicNumberAccepted(Atof(f[0])))
    return Refused("--material", value, FoilParamState::kAtomicNumber);
  if (!IsFieldNumber(f[1], kFieldCapacity) || !layermc::AtomicWeightAccepted(Atof(f[1])))
    return Refused("--material", value, FoilParamState::kAtomicWeight);
  if (!IsFieldNumber(f[2], kFieldCapacity) || !layermc::DensityOnConfirmation(Atof(f[2])))
    return Refused("--material", value, FoilParamState::kDensity);
  return std::nullopt;
}

// Checks a plain field's value, in the dialog's order, and stores its text.
template <std::size_t N>
std::optional<std::string> SetField(simcore::BackedText<N>& field, std::string_view option,
                                    const std::optional<std::string_view>& value, bool accepted,
                                    FoilParamState state) {
  if (!value) return std::nullopt;
  if (!IsFieldNumber(*value, N - 1) || !accepted) return Refused(option, *value, state);
  field.Reset(*value);
  return std::nullopt;
}

std::optional<std::string> Validate(const RawOptions& raw, FoilOptions& out) {
  foilmc::FoilParameterStore& p = out.params;
  if (raw.bulk && raw.foil) return "mcsim foil: --bulk and --foil exclude each other";
  p.bulk_mode = raw.bulk;
  const auto number = [](const std::optional<std::string_view>& v) { return v ? Atof(*v) : 0.0; };
  if (auto e = SetField(p.eo_text, "--eo", raw.eo, layermc::EoOnConfirmation(number(raw.eo)), FoilParamState::kEo))
    return e;
  if (raw.material) {
    const std::vector<std::string_view> f = SplitCommas(*raw.material);
    if (auto e = CheckMaterial(*raw.material, f)) return e;
    p.z_text.Reset(f[0]);
    p.w_text.Reset(f[1]);
    p.rho_text.Reset(f[2]);
  }
  if (raw.thickness && p.bulk_mode) {
    if (*raw.thickness != foilmc::kNoUseText)
      return Refused("--thickness", *raw.thickness, FoilParamState::kThicknessInBulk);
  } else if (auto e = SetField(p.thickness_text, "--thickness", raw.thickness,
                               foilmc::ThicknessOnConfirmation(number(raw.thickness)), FoilParamState::kThickness)) {
    return e;
  }
  if (auto e = SetField(p.tilt_text, "--tilt", raw.tilt, layermc::TiltAccepted(number(raw.tilt)),
                        FoilParamState::kTilt))
    return e;
  if (auto e = SetField(p.n_text, "--traj", raw.traj, raw.traj && layermc::TrajectoriesAccepted(*raw.traj),
                        FoilParamState::kTrajectories))
    return e;

  if (raw.seed) {
    const auto seed = WholeNumber(*raw.seed, 0, 65535);
    if (!seed) return "mcsim foil: --seed takes a whole number from 0 to 65535";
    out.seed = static_cast<std::uint16_t>(*seed);
  }
  if (raw.size) {
    const std::size_t x = raw.size->find('x');
    const auto w = WholeNumber(raw.size->substr(0, x), 100, 10000);
    const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber(raw.size->substr(x + 1), 100, 10000);
    if (!w || !h) return "mcsim foil: --size takes WxH, each from 100 to 10000 pixels, such as 640x480";
    out.width = *w;
    out.height = *h;
  }
  if (raw.out_of_plot) {
    if (*raw.out_of_plot != "continue" && *raw.out_of_plot != "restart")
      return "mcsim foil: --out-of-plot takes continue or restart";
    out.restart_out_of_plot = *raw.out_of_plot == "restart";
  }
  if (out.json_path == "-" && out.csv_path == "-")
    return "mcsim foil: --json and --csv cannot both write to standard output";
  p.ConvertTexts();
  return std::nullopt;
}

}  // namespace

const char kFoilHelp[] =
    "Usage: mcsim foil [options]\n"
    "Runs electron trajectories through a foil or a bulk specimen under a tilted\n"
    "beam, as FOILMC does, and prints the run's header line, the beam broadening\n"
    "(foil) and the backscattering coefficient.\n"
    "\n"
    "Specimen and beam (defaults: a 500 A aluminium foil, 10 kV, no tilt,\n"
    "19 trajectories):\n"
    "  --foil              a self-supporting foil (the default)\n"
    "  --bulk              a bulk specimen\n"
    "  --eo KV             beam voltage, 0.5 to 500 kV\n"
    "  --material Z,W,RHO  atomic number (1-99), atomic weight (1-260), density\n"
    "                      in g/cm3 (above 0, below 23); default 13,26.9815,2.69\n"
    "  --thickness A       foil thickness, above 0 to 50000 angstrom (foil only)\n"
    "  --tilt DEG          specimen tilt, 0 to below 90 degrees\n"
    "  --traj N            number of trajectories, 1 to 100000\n"
    "\n"
    "Run:\n"
    "  --seed N            random seed 0 to 65535, to replay a run exactly;\n"
    "                      without it the seed comes from the clock and is printed\n"
    "  --size WxH          plot size in pixels the run is laid out for (640x480)\n"
    "  --out-of-plot continue|restart\n"
    "                      when a trajectory leaves the plot: draw on (continue,\n"
    "                      the default) or, for a bulk specimen, restart with a\n"
    "                      1.5 times deeper plot; a foil keeps its scale and draws on\n"
    "\n"
    "Output:\n"
    "  --json PATH         seed, parameters, plot geometry, tallies and result\n"
    "                      lines as JSON; - writes it alone to standard output\n"
    "  --csv PATH          the spatial, energy and transmission bins as CSV;\n"
    "                      - for standard output\n"
    "  --help              this text\n"
    "\n"
    "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
    "trajectories completed. A value out of range prints the warning of the\n"
    "parameters dialog and exits with status 2.\n";

FoilParse ParseFoilOptions(const std::vector<std::string_view>& args) {
  FoilOptions options;
  RawOptions raw;
  const CommandLine line = ParseCommandLine("foil", args, {
      {"--bulk", &raw.bulk},
      {"--foil", &raw.foil},
      {"--eo", &raw.eo},
      {"--material", &raw.material},
      {"--thickness", &raw.thickness},
      {"--tilt", &raw.tilt},
      {"--traj", &raw.traj},
      {"--seed", &raw.seed},
      {"--size", &raw.size},
      {"--out-of-plot", &raw.out_of_plot},
      {"--json", &options.json_path},
      {"--csv", &options.csv_path},
  });
  return FinishParse<FoilParse>(line, std::move(options), [&](auto& o) { return Validate(raw, o); });
}

}  // namespace mcsim
