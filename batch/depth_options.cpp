/*
 * Turns the arguments into depth parameters in two stages. During the parse the beam values are
 * checked one by one and kept as text; afterwards Finish runs the checks that need several options
 * at once, moves the texts into the parameters, converts them together and then settles the sweep.
 * The small check factories serve both the options and the table of sweepable names, so both
 * refuse a value with the same warning.
 */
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

// Empty for a text that is not a whole number from 1 to 92: "14" gives 14, "93" gives nothing.
// ElementCheck relies on this, so the check and the stored value can't disagree.
std::optional<int> Element(std::string_view text) { return WholeNumber(text, 1, 92); }

std::optional<std::string> ElementCheck(std::string_view text) {
  if (Element(text)) return std::nullopt;
  return "--element takes an atomic number from 1 to 92";
}
ValueCheck RhoCheck() { return Field("--rho", ByNumber(depthmc::DensityOnConfirmation), DialogResult::kDensity); }
ValueCheck EoCheck() { return Field("--eo", ByNumber(depthmc::EoAccepted), DialogResult::kEo); }
ValueCheck TiltCheck() { return Field("--tilt", ByNumber(depthmc::TiltAccepted), DialogResult::kTilt); }
ValueCheck TrajCheck() { return Field("--traj", depthmc::TrajectoriesAccepted, DialogResult::kTrajectories); }
ValueCheck TakeoffCheck() {
  return Field("--takeoff", ByNumber(depthmc::TakeoffOnConfirmation), DialogResult::kTakeoff);
}

// A parameter kept as text, converted with all the others.
std::function<void(DepthOptions&, std::string_view)> ParamText(std::string depthmc::DepthRunParams::*text) {
  // The member pointer is captured by value, so one function serves four text fields. Converting
  // after each assignment keeps the numbers in step with the texts when a grid sets several
  // parameters one after another.
  return [text](DepthOptions& options, std::string_view value) {
    options.params.*text = std::string(value);
    depthmc::ConvertTexts(options.params);
  };
}

}  // namespace

// The lambdas hold this and --data is bound to a member, so the object must stay alive and in
// place until the app has parsed; copying has to remain deleted.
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
  // The check runs before the callback, so Element yields a number here. Without the option the
  // callback does not run and element stays empty.
  command
      .add_option_function<std::string>(
          "--element", [this](const std::string& text) { options.element = Element(text); },
          "atomic number 1 to 92; name, atomic weight and density\n"
          "come from the data files")
      ->option_text("Z")
      ->check(Checked(ElementCheck))
      ->group(specimen);
  // Stored outside params, so ConvertTexts does not touch it and a missing --rho can be told from
  // a given density.
  command
      .add_option_function<std::string>(
          "--rho", [this](const std::string& text) { options.rho_text = text; },
          "density in g/cm3, above 0 and below 23")
      ->option_text("RHO")
      ->check(Checked(RhoCheck()))
      ->group(specimen);
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 1 to 500 kV", EoCheck())->group(specimen);
  AddTextOption(command, "--tilt", tilt_, "DEG", "specimen tilt, 0 to below 90 degrees", TiltCheck())
      ->group(specimen);
  AddTextOption(command, "--traj", traj_, "N",
                TrajectoryCountHelp("trajectory number 1 to 1000: the K, L and M lines run\n"
                                    "8 N, 4 N and N trajectories"),
                TrajectoryCountCheck(TrajCheck()))
      ->group(specimen);
  AddTextOption(command, "--takeoff", takeoff_, "DEG",
                "take-off angle of the f(chi) curves, above 0 and\n"
                "below 90 degrees",
                TakeoffCheck())
      ->group(specimen);
  AddTextOption(command, "--bars", bars_, "yes|no", "draw the depth bars during the run (default no)",
                [](std::string_view text) -> std::optional<std::string> {
                  // The comparison is exact, so "Yes" and "y" are refused, and Finish needs to
                  // look for "yes" alone.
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
                         "result lines as JSON (for a sweep, one object per\n"
                         "point); - writes it alone to standard output",
                 .csv = "each line's bins and curve values as CSV; - for\n"
                        "standard output; for a sweep, one row per point",
                 .sweep = "run every value from START to STOP by STEP; repeat\n"
                          "for a grid, the first --sweep varying slowest. NAME\n"
                          "is element, rho, eo, tilt, traj or takeoff; such as\n"
                          "--sweep takeoff=10:80:10 --sweep element=22:30:1",
                 .views = {kCurvesView}});
}

// Returns the first refusal and leaves the remaining steps undone; an empty result means that the
// options were accepted.
std::optional<std::string> DepthCommandLine::Finish() {
  if (auto refused = CheckRunOptions(options)) return refused;
  // The count was checked during the parse too, but the check that takes the generator has to wait
  // until all options are read, as they may come in any order.
  if (auto refused = CheckTrajectoryCount(traj_, options.rng, TrajCheck())) return refused;
  depthmc::DepthRunParams& p = options.params;
  // Assigned even when the options were left out: the members start as "10", "0", "19" and "30",
  // so the defaults go through the same conversion as typed values.
  p.e0_text = eo_;
  p.tilt_text = tilt_;
  p.n_text = traj_;
  p.takeoff_text = takeoff_;
  depthmc::ConvertTexts(p);
  if (!bars_.empty()) p.show_phi_bars = bars_ == "yes" ? 0 : 1;
  return FinishSweep(options, DepthSweepParams(options));
}

// The options passed in serve just to tell the generator, which the check of a swept count takes.
// The setters change the options they are given as their own argument.
SweepParams<DepthOptions> DepthSweepParams(const DepthOptions& options) {
  using depthmc::DepthRunParams;
  // The setters of element and rho write to fields outside params and need no conversion; the
  // other four go through ParamText.
  return {{"element", ElementCheck,
           [](DepthOptions& options, std::string_view value) { options.element = Element(value); }},
          {"rho", RhoCheck(), [](DepthOptions& options, std::string_view value) { options.rho_text = value; }},
          {"eo", EoCheck(), ParamText(&DepthRunParams::e0_text)},
          {"tilt", TiltCheck(), ParamText(&DepthRunParams::tilt_text)},
          {"traj", CountCheck(options.rng, TrajCheck()), ParamText(&DepthRunParams::n_text)},
          {"takeoff", TakeoffCheck(), ParamText(&DepthRunParams::takeoff_text)}};
}

DepthParse ParseDepthOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<DepthCommandLine>("depth", args);
}

}  // namespace mcsim
