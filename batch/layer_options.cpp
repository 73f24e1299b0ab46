#include "batch/layer_options.h"

#include <cstddef>

#include "batch/command_line.h"
#include "multilayer/engine/parameter_checks.h"
#include "physics/text_number.h"

namespace mcsim {
namespace {

using layermc::ParamState;
using mcphysics::Atof;

const char kDefaultSubstrate[][10] = {"14", "28.0855", "2.34"};

// What to print on standard error.
using Error = std::string;

// The dialog's warning for a value it would refuse, after a line naming it.
Error Refused(std::string_view option, std::string_view value, ParamState state) {
  return {RefusedValue("layer", option, value, layermc::WarningText(state))};
}

struct MaterialFields {
  std::string_view z, w, rho, t;
};

std::optional<Error> CheckMaterial(std::string_view option, std::string_view value,
                                   const MaterialFields& m, bool film) {
  constexpr std::size_t kCapacity = 9;
  if (!IsFieldNumber(m.z, kCapacity) || !layermc::AtomicNumberAccepted(Atof(m.z)))
    return Refused(option, value, ParamState::kAtomicNumber);
  if (!IsFieldNumber(m.w, kCapacity) || !layermc::AtomicWeightAccepted(Atof(m.w)))
    return Refused(option, value, ParamState::kAtomicWeight);
  if (!IsFieldNumber(m.rho, kCapacity) || !layermc::DensityOnConfirmation(Atof(m.rho)))
    return Refused(option, value, ParamState::kDensity);
  if (film && (!IsFieldNumber(m.t, kCapacity) || !layermc::FilmThicknessAccepted(Atof(m.t))))
    return Refused(option, value, ParamState::kThickness);
  return std::nullopt;
}

void SetSlot(layermc::LayerParams& slot, const char* name, const MaterialFields& m) {
  slot.name.Reset(name);
  slot.z_text.Reset(m.z);
  slot.w_text.Reset(m.w);
  slot.rho_text.Reset(m.rho);
  slot.t_text.Reset(m.t);
}

struct RawOptions {
  std::string_view eo = "15", tilt = "0", traj = "199";
  std::vector<std::string_view> films;
  std::optional<std::string_view> substrate;
  std::optional<std::string_view> seed, size, out_of_plot;
};

std::optional<Error> Validate(const RawOptions& raw, LayerOptions& out) {
  layermc::ParameterStore& p = out.params;
  if (!IsFieldNumber(raw.eo, 9) || !layermc::EoOnConfirmation(Atof(raw.eo)))
    return Refused("--eo", raw.eo, ParamState::kEo);
  if (!IsFieldNumber(raw.tilt, 9) || !layermc::TiltAccepted(Atof(raw.tilt)))
    return Refused("--tilt", raw.tilt, ParamState::kTilt);
  if (!IsFieldNumber(raw.traj, 7) || !layermc::TrajectoriesAccepted(raw.traj))
    return Refused("--traj", raw.traj, ParamState::kTrajectories);
  if (raw.films.size() > layermc::kMaxFilms)
    return Refused("--film", std::to_string(raw.films.size()) + " films", ParamState::kFilmCount);
  p.run.eo_text.Reset(raw.eo);
  p.run.t_text.Reset(raw.tilt);
  p.run.tn_text.Reset(raw.traj);

  int ln = p.run.ln;
  if (!raw.films.empty()) {
    ln = static_cast<int>(raw.films.size());
    for (int i = 0; i < ln; ++i) {
      const std::vector<std::string_view> f = SplitCommas(raw.films[i]);
      if (f.size() != 4) return Error{"mcsim layer: --film takes Z,W,RHO,T (atomic number, atomic weight, density in g/cm3, thickness in A)"};
      const MaterialFields m{f[0], f[1], f[2], f[3]};
      if (auto e = CheckMaterial("--film", raw.films[i], m, true)) return e;
      SetSlot(p.layers[i], "Name Unknown", m);
    }
    SetSlot(p.layers[ln], "Silicon", {kDefaultSubstrate[0], kDefaultSubstrate[1], kDefaultSubstrate[2], ""});
    p.run.ln_text.Reset(std::to_string(ln));
  }
  if (raw.substrate) {
    const std::vector<std::string_view> f = SplitCommas(*raw.substrate);
    if (f.size() != 3) return Error{"mcsim layer: --substrate takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"};
    const MaterialFields m{f[0], f[1], f[2], ""};
    if (auto e = CheckMaterial("--substrate", *raw.substrate, m, false)) return e;
    SetSlot(p.layers[ln], "Name Unknown", m);
  }
  p.layers[ln].t_text.Reset("NO USE");

  if (raw.seed) {
    const auto seed = WholeNumber(*raw.seed, 0, 65535);
    if (!seed) return Error{"mcsim layer: --seed takes a whole number from 0 to 65535"};
    out.seed = static_cast<std::uint16_t>(*seed);
  }
  if (raw.size) {
    const std::size_t x = raw.size->find('x');
    const auto w = WholeNumber(raw.size->substr(0, x), 100, 10000);
    const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber(raw.size->substr(x + 1), 100, 10000);
    if (!w || !h) return Error{"mcsim layer: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"};
    out.width = *w;
    out.height = *h;
  }
  if (raw.out_of_plot) {
    if (*raw.out_of_plot != "continue" && *raw.out_of_plot != "restart")
      return Error{"mcsim layer: --out-of-plot takes continue or restart"};
    out.restart_out_of_plot = *raw.out_of_plot == "restart";
  }
  if (out.json_path == "-" && out.csv_path == "-")
    return Error{"mcsim layer: --json and --csv cannot both write to standard output"};
  p.ConvertTexts();
  return std::nullopt;
}

}  // namespace

const char kLayerHelp[] =
    "Usage: mcsim layer [options]\n"
    "Runs electron trajectories through films on a substrate, as LAYERMC does,\n"
    "and prints the run's header line and backscattering coefficient.\n"
    "\n"
    "Specimen and beam (defaults: 15 kV, no tilt, 199 trajectories,\n"
    "1500 A Al on 7000 A C on 1000 A W on a Si substrate):\n"
    "  --eo KV             beam voltage, 0.5 to 500 kV\n"
    "  --tilt DEG          specimen tilt, 0 to below 90 degrees\n"
    "  --traj N            number of trajectories, 1 to 100000\n"
    "  --film Z,W,RHO,T    a film: atomic number (1-92), atomic weight (1-260),\n"
    "                      density in g/cm3 (above 0, below 23), thickness in\n"
    "                      angstrom (1-20000); repeat for up to nine films, top\n"
    "                      film first; any --film replaces the default films\n"
    "  --substrate Z,W,RHO the substrate (default Si: 14,28.0855,2.34)\n"
    "\n"
    "Run:\n"
    "  --seed N            random seed 0 to 65535, to replay a run exactly;\n"
    "                      without it the seed comes from the clock and is printed\n"
    "  --size WxH          plot size in pixels the run is laid out for (640x480)\n"
    "  --out-of-plot continue|restart\n"
    "                      when a trajectory leaves the plot: draw on (continue,\n"
    "                      the default) or restart with a 1.5 times deeper plot\n"
    "\n"
    "Output:\n"
    "  --json PATH         seed, parameters, plot geometry, tallies and result\n"
    "                      lines as JSON; - writes it alone to standard output\n"
    "  --csv PATH          the spatial and energy bins as CSV; - for standard output\n"
    "  --help              this text\n"
    "\n"
    "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
    "trajectories completed. A value out of range prints the warning of the\n"
    "parameters dialog and exits with status 2.\n";

LayerParse ParseLayerOptions(const std::vector<std::string_view>& args) {
  LayerOptions options;
  RawOptions raw;
  const CommandLine line = ParseCommandLine("layer", args, {
      {"--eo", &raw.eo},
      {"--tilt", &raw.tilt},
      {"--traj", &raw.traj},
      {"--film", &raw.films},
      {"--substrate", &raw.substrate},
      {"--seed", &raw.seed},
      {"--size", &raw.size},
      {"--out-of-plot", &raw.out_of_plot},
      {"--json", &options.json_path},
      {"--csv", &options.csv_path},
  });
  return FinishParse<LayerParse>(line, std::move(options), [&](auto& o) { return Validate(raw, o); });
}

}  // namespace mcsim
