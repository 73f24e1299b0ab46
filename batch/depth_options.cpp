#include "batch/depth_options.h"

#include <CLI/CLI.hpp>

#include <cstddef>

#include "batch/command_line.h"
#include "batch/option_checks.h"
#include "batch/trajectory_count.h"
#include "depthdist/engine/parameter_checks.h"

namespace mcsim {
namespace {

using depthmc::DialogResult;

// The dialog's fields are read with at most 19 characters.
constexpr std::size_t kField = 19;

ValueCheck Field(const char* option, std::function<bool(std::string_view)> accepted, DialogResult result) {
  return FieldCheck(option, kField, std::move(accepted), depthmc::WarningText(result));
}

std::optional<int> Element(std::string_view text) { return WholeNumber(text, 1, 92); }

}  // namespace

DepthCommandLine::DepthCommandLine(CLI::App& command) {
  command.description(
      "Runs electron trajectories in a bulk element with X-ray generation, as\n"
      "DEPTHMC does, and prints the run's header line, backscattering coefficient\n"
      "and range.");
  command.footer(
      "Ctrl-C interrupts the run like the Escape key: the current line is stored\n"
      "and the later lines are not run. A value out of range prints the warning of\n"
      "the parameters dialog and exits with status 2.");
  const std::string specimen = "Specimen and beam";
  SetGroupTitle(command, specimen,
      "Specimen and beam (defaults: Si (Silicon), 2.34 g/cm3, 10 kV, no tilt,\n"
      "N = 19, take-off angle 30 degrees)");
  command
      .add_option_function<std::string>(
          "--element", [this](const std::string& text) { options.element = Element(text); },
          "atomic number 1 to 92; name, atomic weight and density\n"
          "come from the data files")
      ->option_text("Z")
      ->check(Checked([](std::string_view text) -> std::optional<std::string> {
        if (Element(text)) return std::nullopt;
        return "--element takes an atomic number from 1 to 92";
      }))
      ->group(specimen);
  command
      .add_option_function<std::string>(
          "--rho", [this](const std::string& text) { options.rho_text = text; },
          "density in g/cm3, above 0 and below 23")
      ->option_text("RHO")
      ->check(Checked(Field("--rho", ByNumber(depthmc::DensityOnConfirmation), DialogResult::kDensity)))
      ->group(specimen);
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 1 to 500 kV",
                Field("--eo", ByNumber(depthmc::EoAccepted), DialogResult::kEo))
      ->group(specimen);
  AddTextOption(command, "--tilt", tilt_, "DEG", "specimen tilt, 0 to below 90 degrees",
                Field("--tilt", ByNumber(depthmc::TiltAccepted), DialogResult::kTilt))
      ->group(specimen);
  traj_check_ = Field("--traj", depthmc::TrajectoriesAccepted, DialogResult::kTrajectories);
  AddTextOption(command, "--traj", traj_, "N",
                TrajectoryCountHelp("trajectory number 1 to 1000: the K, L and M lines run\n"
                                    "8 N, 4 N and N trajectories"),
                TrajectoryCountCheck(traj_check_))
      ->group(specimen);
  AddTextOption(command, "--takeoff", takeoff_, "DEG",
                "take-off angle of the f(chi) curves, above 0 and\n"
                "below 90 degrees",
                Field("--takeoff", ByNumber(depthmc::TakeoffOnConfirmation), DialogResult::kTakeoff))
      ->group(specimen);
  AddTextOption(command, "--bars", bars_, "yes|no", "draw the depth bars during the run (default no)",
                [](std::string_view text) -> std::optional<std::string> {
                  if (text == "yes" || text == "no") return std::nullopt;
                  return "--bars takes yes or no";
                })
      ->group(specimen);
  command
      .add_option("--data", options.data_dir,
                  "directory of the data files (default: the current\n"
                  "directory, then beside mcsim, then the installed\n"
                  "data directory, the first that holds them all)")
      ->option_text("DIR")
      ->group(specimen);
  AddRunOptions(command, options,
                {.out_of_plot = "",  // the run never asks
                 .json = "seed, parameters, plot geometry, tallies, curves and\n"
                         "result lines as JSON; - writes it alone to standard output",
                 .csv = "each line's bins and curve values as CSV; - for\n"
                        "standard output",
                 .views = {kCurvesView}});
}

std::optional<std::string> DepthCommandLine::Finish() {
  if (auto refused = CheckRunOptions(options)) return refused;
  if (auto refused = CheckTrajectoryCount(traj_, options.rng, traj_check_)) return refused;
  depthmc::DepthRunParams& p = options.params;
  p.e0_text = eo_;
  p.tilt_text = tilt_;
  p.n_text = traj_;
  p.takeoff_text = takeoff_;
  depthmc::ConvertTexts(p);
  if (!bars_.empty()) p.show_phi_bars = bars_ == "yes" ? 0 : 1;
  return std::nullopt;
}

DepthParse ParseDepthOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<DepthCommandLine>("depth", args);
}

}  // namespace mcsim
