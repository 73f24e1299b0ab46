#include "batch/depth_options.h"

#include <cstddef>

#include "batch/command_line.h"
#include "depthdist/engine/parameter_checks.h"
#include "physics/text_number.h"

namespace mcsim {
namespace {

using depthmc::DialogResult;
using mcphysics::Atof;

// The dialog's fields are read with at most 19 characters.
constexpr std::size_t kFieldCapacity = 19;

std::string Refused(std::string_view option, std::string_view value, DialogResult result) {
  return RefusedValue("depth", option, value, depthmc::WarningText(result));
}

struct RawOptions {
  std::string_view eo = "10", tilt = "0", traj = "19", takeoff = "30";
  std::optional<std::string_view> element, rho, bars, seed, size;
};

std::optional<std::string> Validate(const RawOptions& raw, DepthOptions& out) {
  if (!IsFieldNumber(raw.eo, kFieldCapacity) || !depthmc::EoAccepted(Atof(raw.eo))) return Refused("--eo", raw.eo, DialogResult::kEo);
  if (raw.rho && (!IsFieldNumber(*raw.rho, kFieldCapacity) || !depthmc::DensityOnConfirmation(Atof(*raw.rho))))
    return Refused("--rho", *raw.rho, DialogResult::kDensity);
  if (!IsFieldNumber(raw.tilt, kFieldCapacity) || !depthmc::TiltAccepted(Atof(raw.tilt)))
    return Refused("--tilt", raw.tilt, DialogResult::kTilt);
  if (!IsFieldNumber(raw.traj, kFieldCapacity) || !depthmc::TrajectoriesAccepted(raw.traj))
    return Refused("--traj", raw.traj, DialogResult::kTrajectories);
  if (!IsFieldNumber(raw.takeoff, kFieldCapacity) || !depthmc::TakeoffOnConfirmation(Atof(raw.takeoff)))
    return Refused("--takeoff", raw.takeoff, DialogResult::kTakeoff);

  depthmc::DepthRunParams& p = out.params;
  p.e0_text = raw.eo;
  p.tilt_text = raw.tilt;
  p.n_text = raw.traj;
  p.takeoff_text = raw.takeoff;
  depthmc::ConvertTexts(p);
  if (raw.rho) out.rho_text = std::string(*raw.rho);

  if (raw.element) {
    out.element = WholeNumber(*raw.element, 1, 92);
    if (!out.element) return "mcsim depth: --element takes an atomic number from 1 to 92";
  }
  if (raw.bars) {
    if (*raw.bars != "yes" && *raw.bars != "no") return "mcsim depth: --bars takes yes or no";
    p.show_phi_bars = *raw.bars == "yes" ? 0 : 1;
  }
  if (raw.seed) {
    const auto seed = WholeNumber(*raw.seed, 0, 65535);
    if (!seed) return "mcsim depth: --seed takes a whole number from 0 to 65535";
    out.seed = static_cast<std::uint16_t>(*seed);
  }
  if (raw.size) {
    const std::size_t x = raw.size->find('x');
    const auto w = WholeNumber(raw.size->substr(0, x), 100, 10000);
    const auto h = x == std::string_view::npos ? std::nullopt : WholeNumber(raw.size->substr(x + 1), 100, 10000);
    if (!w || !h) return "mcsim depth: --size takes WxH, each from 100 to 10000 pixels, such as 640x480";
    out.width = *w;
    out.height = *h;
  }
  if (out.json_path == "-" && out.csv_path == "-")
    return "mcsim depth: --json and --csv cannot both write to standard output";
  return std::nullopt;
}

}  // namespace

const char kDepthHelp[] =
    "Usage: mcsim depth [options]\n"
    "Runs electron trajectories in a bulk element with X-ray generation, as\n"
    "DEPTHMC does, and prints the run's header line, backscattering coefficient\n"
    "and range.\n"
    "\n"
    "Specimen and beam (defaults: Si (Silicon), 2.34 g/cm3, 10 kV, no tilt,\n"
    "N = 19, take-off angle 30 degrees):\n"
    "  --element Z         atomic number 1 to 92; name, atomic weight and density\n"
    "                      come from the data files\n"
    "  --rho RHO           density in g/cm3, above 0 and below 23\n"
    "  --eo KV             beam voltage, 1 to 500 kV\n"
    "  --tilt DEG          specimen tilt, 0 to below 90 degrees\n"
    "  --traj N            trajectory number 1 to 1000: the K, L and M lines run\n"
    "                      8 N, 4 N and N trajectories\n"
    "  --takeoff DEG       take-off angle of the f(chi) curves, above 0 and\n"
    "                      below 90 degrees\n"
    "  --bars yes|no       draw the depth bars during the run (default no)\n"
    "  --data DIR          directory of the data files (default: the current\n"
    "                      directory, then beside mcsim, then ../../data from\n"
    "                      it, the first that holds them all)\n"
    "\n"
    "Run:\n"
    "  --seed N            random seed 0 to 65535, to replay a run exactly;\n"
    "                      without it the seed comes from the clock and is printed\n"
    "  --size WxH          plot size in pixels the run is laid out for (640x480)\n"
    "\n"
    "Output:\n"
    "  --json PATH         seed, parameters, plot geometry, tallies, curves and\n"
    "                      result lines as JSON; - writes it alone to standard output\n"
    "  --csv PATH          each line's bins and curve values as CSV; - for\n"
    "                      standard output\n"
    "  --help              this text\n"
    "\n"
    "Ctrl-C interrupts the run like the Escape key: the current line is stored\n"
    "and the later lines are not run. A value out of range prints the warning of\n"
    "the parameters dialog and exits with status 2.\n";

DepthParse ParseDepthOptions(const std::vector<std::string_view>& args) {
  DepthOptions options;
  RawOptions raw;
  const CommandLine line = ParseCommandLine("depth", args, {
      {"--eo", &raw.eo},
      {"--element", &raw.element},
      {"--rho", &raw.rho},
      {"--tilt", &raw.tilt},
      {"--traj", &raw.traj},
      {"--takeoff", &raw.takeoff},
      {"--bars", &raw.bars},
      {"--data", &options.data_dir},
      {"--seed", &raw.seed},
      {"--size", &raw.size},
      {"--json", &options.json_path},
      {"--csv", &options.csv_path},
  });
  return FinishParse<DepthParse>(line, std::move(options), [&](auto& o) { return Validate(raw, o); });
}

}  // namespace mcsim
