/*
 * Turns the argument texts into a parameter store in two stages. While parsing, the check attached
 * to an option refuses a bad text with the dialog's warning; Finish then copies the accepted texts
 * into the store, converts them to numbers and makes the checks that depend on several options
 * together. The check builders at the top serve both the plain options and the sweep table, so
 * each range is stated once. Sweep setters go through the same text fields, so a swept value is
 * converted exactly as a typed one.
 */
#include "batch/gas_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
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
// Each capacity is one less than the bytes of its field, here 8 - 1 = 7; the largest count,
// 100000, takes six.
constexpr std::size_t kCountField = 7;
constexpr std::size_t kNameField = 19;

// Returns nothing to accept and the message to refuse. An empty name must be refused here, because
// Finish reads an empty gas_name_ as the option not given.
std::optional<std::string> NameCheck(std::string_view name) {
  if (!name.empty() && name.size() <= kNameField) return std::nullopt;
  return "--gas-name takes a name of 1 to 19 characters";
}

using vapormc::WarningText;

// Built afresh on each call: the constructor attaches it to --eo and GasSweepParams to the eo
// axis, so both refuse with the same warning.
ValueCheck EoCheck() {
  return FieldCheck("--eo", kField, ByNumber(simcore::EoOnConfirmation), WarningText(GasParamState::kEo));
}
// Holds the field's own range only. The constructor, Finish and GasSweepParams each wrap it, the
// last two together with the random generator chosen in the options.
ValueCheck TrajCheck() {
  return FieldCheck("--traj", kCountField, simcore::TrajectoriesAccepted, WarningText(GasParamState::kTrajectories));
}
ValueCheck ZoomCheck() {
  return FieldCheck("--zoom", kField, ByNumber(vapormc::ZoomFactorAccepted), vapormc::kZoomFactorWarning);
}
ValueCheck PressureCheck() {
  return FieldCheck("--pressure", kField, ByNumber(vapormc::PressureOnConfirmation),
                    WarningText(GasParamState::kPressure));
}
ValueCheck PathCheck() {
  return FieldCheck("--path", kField, ByNumber(vapormc::PathLengthAccepted), WarningText(GasParamState::kPathLength));
}
// The order is that of Z,DENSITY in --gas, and GasSweepParams picks the parts by index, so
// reordering them would attach the wrong check to both.
std::vector<FieldPart> GasParts() {
  return {{vapormc::GasAtomicNumberAccepted, vapormc::kGasAtomicNumberWarning},
          {vapormc::GasDensityAccepted, vapormc::kGasDensityWarning}};
}
// Ordered as Z,W,RHO; Finish and GasSweepParams count on the same positions 0, 1 and 2.
std::vector<FieldPart> SpecimenParts() {
  return {{vapormc::SpecimenAtomicNumberAccepted, WarningText(GasParamState::kAtomicNumber)},
          {simcore::AtomicWeightAccepted, WarningText(GasParamState::kAtomicWeight)},
          {simcore::DensityOnConfirmation, WarningText(GasParamState::kDensity)}};
}

// A parameter kept as text in the store, converted with all the others.
template <class Text>
std::function<void(GasOptions&, std::string_view)> StoreText(Text text) {
  // The accessor is captured by value because the returned function outlives this call. Converting
  // right after the Reset keeps number and text in step: a swept pressure of "0.5" replaces
  // p_text, and the conversion then updates the number.
  return [text](GasOptions& options, std::string_view value) {
    text(options.params).Reset(value);
    options.params.ConvertTexts();
  };
}

}  // namespace

// The options write into this object's own strings, which is why the class cannot be copied and
// must outlive the parse. The parameter store stays untouched until Finish.
GasCommandLine::GasCommandLine(CLI::App& command) {
  command.description(
      "Runs primary electrons through the gas column of a low-vacuum microscope\n"
      "into a bulk specimen, and backscattered electrons back up to the final\n"
      "aperture, as VAPORMC does; prints the run's header line, the share of BSE\n"
      "at the aperture and the unscattered fraction of the beam.");
  command.footer(
      "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
      "primaries completed. A value out of range prints the warning of the\n"
      "dialog and exits with status 2.");
  // One string serves as title key and as group name; an option with a different group name would
  // not appear under this title.
  const std::string specimen = "Beam, gas and specimen";
  SetGroupTitle(command, specimen,
      "Beam, gas and specimen (defaults: 10 kV, 199 primaries, air at 2 Torr\n"
      "over 20 mm, aluminium)");
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 0.5 to 500 kV", EoCheck())->group(specimen);
  AddTextOption(command, "--traj", traj_, "N", TrajectoryCountHelp("number of primaries, 1 to 100000"),
                TrajectoryCountCheck(TrajCheck()))
      ->group(specimen);
  AddTextOption(command, "--zoom", zoom_, "F", "zooming-out factor of the specimen view, 1 to 100", ZoomCheck())
      ->group(specimen);
  AddTextOption(command, "--gas", gas_, "Z,DENSITY",
                "the gas: effective atomic number (1-92) and density in\n"
                "g/l at 760 Torr (above 0.089, below 10); default air\n"
                "7.2,1.286",
                PartsCheck("--gas", kField, GasParts(),
                           "--gas takes Z,DENSITY (effective atomic number, g/l at 760 Torr)"))
      ->group(specimen);
  AddTextOption(command, "--gas-name", gas_name_, "NAME", "the gas name the header shows (up to 19 characters)",
                NameCheck)
      ->group(specimen);
  AddTextOption(command, "--pressure", pressure_, "TORR", "gas pressure, 0.02 to 20 Torr", PressureCheck())
      ->group(specimen);
  AddTextOption(command, "--path", path_, "MM", "path length from the aperture to the specimen, 1 to 200 mm",
                PathCheck())
      ->group(specimen);
  AddTextOption(command, "--specimen", specimen_, "Z,W,RHO",
                "the specimen: atomic number (1-99), atomic weight\n"
                "(1-260), density in g/cm3 (above 0, below 23);\n"
                "default 13,26.98,2.69",
                PartsCheck("--specimen", kField, SpecimenParts(),
                           "--specimen takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"))
      ->group(specimen);
  // Below 200 rows the specimen surface would not lie below the aperture.
  AddRunOptions(command, options,
                {.min_height = 200,
                 .out_of_plot = "",  // the run never asks
                 .json = "seed, parameters, plot geometry, tallies and result\n"
                         "lines as JSON (for a sweep, one object per point); -\n"
                         "writes it alone to standard output",
                 .csv = "beam profiles and aperture bins as CSV; - for standard\n"
                        "output; for a sweep, one row per point",
                 .sweep = "run every value from START to STOP by STEP; repeat\n"
                          "for a grid, the first --sweep varying slowest. NAME\n"
                          "is eo, traj, zoom, gas.z, gas.density, pressure, path,\n"
                          "specimen.z, specimen.w or specimen.rho; such as\n"
                          "--sweep pressure=0.5:5:0.5 --sweep path=10:50:10",
                 .views = {kProfileView, kNbseView, kEbseView}});
}

// Returns the message of the first refusal, or nothing when the options are ready to run. The
// trajectory count is checked again here because its limit also depends on options.rng, which is
// settled only once all arguments are read.
std::optional<std::string> GasCommandLine::Finish() {
  if (auto refused = CheckRunOptions(options)) return refused;
  if (auto refused = CheckTrajectoryCount(traj_, options.rng, TrajCheck())) return refused;
  vapormc::GasParameterStore& p = options.params;
  // Options left out arrive as their default texts, such as "10" and "199", so these Resets also
  // replace whatever the store started with.
  p.run.eo_text.Reset(eo_);
  p.run.n_text.Reset(traj_);
  p.run.f_text.Reset(zoom_);
  // Without --gas the store keeps its own gas and name. With it, the old name no longer fits the
  // numbers, so the header shows "Name Unknown" unless --gas-name follows below.
  if (!gas_.empty()) {
    // Indexing without a count test relies on PartsCheck having refused, during the parse, a text
    // that does not have exactly two parts.
    const std::vector<std::string_view> parts = SplitCommas(gas_);
    p.gas.zg_text.Reset(parts[0]);
    p.gas.rho_gl_text.Reset(parts[1]);
    p.gas.name.Reset("Name Unknown");
  }
  // Has to come after the --gas block, which would otherwise overwrite the name given.
  if (!gas_name_.empty()) p.gas.name.Reset(gas_name_);
  p.gas.p_text.Reset(pressure_);
  p.gas.l_text.Reset(path_);
  if (!specimen_.empty()) {
    const std::vector<std::string_view> parts = SplitCommas(specimen_);
    p.specimen.z_text.Reset(parts[0]);
    p.specimen.w_text.Reset(parts[1]);
    p.specimen.rho_text.Reset(parts[2]);
  }
  // One conversion after the last numeric Reset brings every number in line with its text; a
  // numeric Reset added below it would leave the old number in place.
  p.ConvertTexts();
  if (auto refused = FinishSweep(options, GasSweepParams(options))) return refused;
  // A swept gas is no longer the one named, as with --gas.
  const bool gas_swept = std::any_of(options.sweep.begin(), options.sweep.end(), [](const SweepAxis& axis) {
    return axis.name == "gas.z" || axis.name == "gas.density";
  });
  // A name given with --gas-name is kept for the whole sweep, even though the gas changes from
  // point to point.
  if (gas_swept && gas_name_.empty()) p.gas.name.Reset("Name Unknown");
  return std::nullopt;
}

// Each entry joins the name used in --sweep, the check for one value and the setter that stores
// it. The options are read only for the random generator, so call this after they are parsed.
SweepParams<GasOptions> GasSweepParams(const GasOptions& options) {
  using Store = vapormc::GasParameterStore;
  const std::vector<FieldPart> gas = GasParts(), specimen = SpecimenParts();
  // Makes an entry for one part of a comma-separated option. With --sweep gas.z=7:10:1 only
  // zg_text changes, while the density stays as --gas or the default set it.
  const auto part = [](const char* name, const FieldPart& check, auto text) -> SweepParam<GasOptions> {
    return {name, SweptPartCheck(name, kField, check), StoreText(text)};
  };
  // The accessors must return a reference (-> auto&); a plain lambda would return a copy, and the
  // Reset in StoreText would be lost.
  return {{"eo", EoCheck(), StoreText([](Store& p) -> auto& { return p.run.eo_text; })},
          {"traj", CountCheck(options.rng, TrajCheck()), StoreText([](Store& p) -> auto& { return p.run.n_text; })},
          {"zoom", ZoomCheck(), StoreText([](Store& p) -> auto& { return p.run.f_text; })},
          part("gas.z", gas[0], [](Store& p) -> auto& { return p.gas.zg_text; }),
          part("gas.density", gas[1], [](Store& p) -> auto& { return p.gas.rho_gl_text; }),
          {"pressure", PressureCheck(), StoreText([](Store& p) -> auto& { return p.gas.p_text; })},
          {"path", PathCheck(), StoreText([](Store& p) -> auto& { return p.gas.l_text; })},
          part("specimen.z", specimen[0], [](Store& p) -> auto& { return p.specimen.z_text; }),
          part("specimen.w", specimen[1], [](Store& p) -> auto& { return p.specimen.w_text; }),
          part("specimen.rho", specimen[2], [](Store& p) -> auto& { return p.specimen.rho_text; })};
}

GasParse ParseGasOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<GasCommandLine>("gas", args);
}

}  // namespace mcsim
