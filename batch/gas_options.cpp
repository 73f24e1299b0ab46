#include "batch/gas_options.h"

#include <CLI/CLI.hpp>

#include <cstddef>

#include "batch/command_line.h"
#include "batch/option_checks.h"
#include "batch/trajectory_count.h"
#include "gaspath/engine/gas_parameter_checks.h"
#include "simcore/shared_checks.h"

namespace mcsim {
namespace {

using vapormc::GasParamState;

// Capacity of the 10-byte number fields, of the 8-byte trajectory count and of the gas name.
constexpr std::size_t kField = 9;
constexpr std::size_t kCountField = 7;
constexpr std::size_t kNameField = 19;

std::optional<std::string> NameCheck(std::string_view name) {
  if (!name.empty() && name.size() <= kNameField) return std::nullopt;
  return "--gas-name takes a name of 1 to 19 characters";
}

}  // namespace

GasCommandLine::GasCommandLine(CLI::App& command) {
  using vapormc::WarningText;
  command.description(
      "Runs primary electrons through the gas column of a low-vacuum microscope\n"
      "into a bulk specimen, and backscattered electrons back up to the final\n"
      "aperture, as VAPORMC does; prints the run's header line, the share of BSE\n"
      "at the aperture and the unscattered fraction of the beam.");
  command.footer(
      "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
      "primaries completed. A value out of range prints the warning of the\n"
      "dialog and exits with status 2.");
  const std::string specimen = "Beam, gas and specimen";
  SetGroupTitle(command, specimen,
      "Beam, gas and specimen (defaults: 10 kV, 199 primaries, air at 2 Torr\n"
      "over 20 mm, aluminium)");
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 0.5 to 500 kV",
                FieldCheck("--eo", kField, ByNumber(simcore::EoOnConfirmation), WarningText(GasParamState::kEo)))
      ->group(specimen);
  traj_check_ =
      FieldCheck("--traj", kCountField, simcore::TrajectoriesAccepted, WarningText(GasParamState::kTrajectories));
  AddTextOption(command, "--traj", traj_, "N", TrajectoryCountHelp("number of primaries, 1 to 100000"),
                TrajectoryCountCheck(traj_check_))
      ->group(specimen);
  AddTextOption(command, "--zoom", zoom_, "F", "zooming-out factor of the specimen view, 1 to 100",
                FieldCheck("--zoom", kField, ByNumber(vapormc::ZoomFactorAccepted), vapormc::kZoomFactorWarning))
      ->group(specimen);
  AddTextOption(command, "--gas", gas_, "Z,DENSITY",
                "the gas: effective atomic number (1-92) and density in\n"
                "g/l at 760 Torr (above 0.089, below 10); default air\n"
                "7.2,1.286",
                PartsCheck("--gas", kField,
                           {{vapormc::GasAtomicNumberAccepted,
                             vapormc::kGasAtomicNumberWarning},
                            {vapormc::GasDensityAccepted, vapormc::kGasDensityWarning}},
                           "--gas takes Z,DENSITY (effective atomic number, g/l at 760 Torr)"))
      ->group(specimen);
  AddTextOption(command, "--gas-name", gas_name_, "NAME", "the gas name the header shows (up to 19 characters)",
                NameCheck)
      ->group(specimen);
  AddTextOption(command, "--pressure", pressure_, "TORR", "gas pressure, 0.02 to 20 Torr",
                FieldCheck("--pressure", kField, ByNumber(vapormc::PressureOnConfirmation),
                           WarningText(GasParamState::kPressure)))
      ->group(specimen);
  AddTextOption(command, "--path", path_, "MM", "path length from the aperture to the specimen, 1 to 200 mm",
                FieldCheck("--path", kField, ByNumber(vapormc::PathLengthAccepted),
                           WarningText(GasParamState::kPathLength)))
      ->group(specimen);
  AddTextOption(command, "--specimen", specimen_, "Z,W,RHO",
                "the specimen: atomic number (1-99), atomic weight\n"
                "(1-260), density in g/cm3 (above 0, below 23);\n"
                "default 13,26.98,2.69",
                PartsCheck("--specimen", kField,
                           {{vapormc::SpecimenAtomicNumberAccepted, WarningText(GasParamState::kAtomicNumber)},
                            {simcore::AtomicWeightAccepted, WarningText(GasParamState::kAtomicWeight)},
                            {simcore::DensityOnConfirmation, WarningText(GasParamState::kDensity)}},
                           "--specimen takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"))
      ->group(specimen);
  // Below 200 rows the specimen surface would not lie below the aperture.
  AddRunOptions(command, options,
                {.min_height = 200,
                 .out_of_plot = "",  // the run never asks
                 .json = "seed, parameters, plot geometry, tallies and result\n"
                         "lines as JSON; - writes it alone to standard output",
                 .csv = "beam profiles and aperture bins as CSV; - for standard output",
                 .views = {kProfileView, kNbseView, kEbseView}});
}

std::optional<std::string> GasCommandLine::Finish() {
  if (auto refused = CheckRunOptions(options)) return refused;
  if (auto refused = CheckTrajectoryCount(traj_, options.rng, traj_check_)) return refused;
  vapormc::GasParameterStore& p = options.params;
  p.run.eo_text.Reset(eo_);
  p.run.n_text.Reset(traj_);
  p.run.f_text.Reset(zoom_);
  if (!gas_.empty()) {
    const std::vector<std::string_view> parts = SplitCommas(gas_);
    p.gas.zg_text.Reset(parts[0]);
    p.gas.rho_gl_text.Reset(parts[1]);
    p.gas.name.Reset("Name Unknown");
  }
  if (!gas_name_.empty()) p.gas.name.Reset(gas_name_);
  p.gas.p_text.Reset(pressure_);
  p.gas.l_text.Reset(path_);
  if (!specimen_.empty()) {
    const std::vector<std::string_view> parts = SplitCommas(specimen_);
    p.specimen.z_text.Reset(parts[0]);
    p.specimen.w_text.Reset(parts[1]);
    p.specimen.rho_text.Reset(parts[2]);
  }
  p.ConvertTexts();
  return std::nullopt;
}

GasParse ParseGasOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<GasCommandLine>("gas", args);
}

}  // namespace mcsim
