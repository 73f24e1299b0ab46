/*
 * Reads the options of a foil or bulk run into a parameter store that already holds defaults,
 * overwriting the texts that were given. Rules that hang on the mode can't be checked during the
 * parse, since --bulk may follow --thickness, so Finish sets the mode first and judges the
 * thickness, the view and the sweep by it. The numbers are converted once the given texts are in
 * place, and the sweep table reuses the checks of the options.
 */
#include "batch/foil_options.h"

#include <CLI/CLI.hpp>

#include <cstddef>

#include "batch/command_line.h"
#include "batch/option_checks.h"
#include "batch/trajectory_count.h"
#include "simcore/shared_checks.h"
#include "singlescatter/engine/foil_parameter_checks.h"

namespace mcsim {
namespace {

using foilmc::FoilParamState;
using foilmc::WarningText;

// Capacity of the store's 10-byte number texts and of its 8-byte trajectory count.
constexpr std::size_t kField = 9;
// The largest count, 100000, takes six characters and fits.
constexpr std::size_t kCountField = 7;

ValueCheck Field(const char* option, std::size_t capacity, std::function<bool(std::string_view)> accepted,
                 FoilParamState state) {
  return FieldCheck(option, capacity, std::move(accepted), WarningText(state));
}

ValueCheck EoCheck() { return Field("--eo", kField, ByNumber(simcore::EoOnConfirmation), FoilParamState::kEo); }
ValueCheck TiltCheck() { return Field("--tilt", kField, ByNumber(simcore::TiltAccepted), FoilParamState::kTilt); }
ValueCheck TrajCheck() {
  return Field("--traj", kCountField, simcore::TrajectoriesAccepted, FoilParamState::kTrajectories);
}
// The order is fixed: the parts stand for Z,W,RHO in --material, and FoilSweepParams picks them by
// the indexes 0, 1 and 2.
std::vector<FieldPart> MaterialParts() {
  return {{foilmc::AtomicNumberAccepted, WarningText(FoilParamState::kAtomicNumber)},
          {simcore::AtomicWeightAccepted, WarningText(FoilParamState::kAtomicWeight)},
          {simcore::DensityOnConfirmation, WarningText(FoilParamState::kDensity)}};
}

// A bulk specimen has no thickness: only the dialog's "NO USE" passes.
ValueCheck ThicknessCheck(bool bulk) {
  if (!bulk) return Field("--thickness", kField, ByNumber(foilmc::ThicknessOnConfirmation), FoilParamState::kThickness);
  // In bulk mode a number such as 500 is refused with the bulk warning; the sweep table uses this
  // same check for thickness.
  return [](std::string_view text) -> std::optional<std::string> {
    if (text == foilmc::kNoUseText) return std::nullopt;
    return RefusedValue("--thickness", text, WarningText(FoilParamState::kThicknessInBulk));
  };
}

// A parameter kept as text in the store, converted with all the others.
template <class Text>
std::function<void(FoilOptions&, std::string_view)> StoreText(Text text) {
  // text is a function that returns the field, because the fields are BackedText of different
  // sizes and no single member pointer type fits them. The numbers are converted after each
  // change, so a grid may set its parameters in any order.
  return [text](FoilOptions& options, std::string_view value) {
    text(options.params).Reset(value);
    options.params.ConvertTexts();
  };
}

// N is deduced, so the number texts and the shorter count share this function. An option left out
// keeps the store's default.
template <std::size_t N>
void SetIfGiven(simcore::BackedText<N>& field, const std::string& text) {
  if (!text.empty()) field.Reset(text);
}

}  // namespace

FoilCommandLine::FoilCommandLine(CLI::App& command) {
  command.description(
      "Runs electron trajectories through a foil or a bulk specimen under a tilted\n"
      "beam, as FOILMC does, and prints the run's header line, the beam broadening\n"
      "(foil) and the backscattering coefficient.");
  command.footer(
      "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
      "trajectories completed. A value out of range prints the warning of the\n"
      "parameters dialog and exits with status 2.");
  const std::string specimen = "Specimen and beam";
  SetGroupTitle(command, specimen,
      "Specimen and beam (defaults: a 500 A aluminium foil, 10 kV, no tilt,\n"
      "19 trajectories)");
  // disable_flag_override refuses forms such as --foil=false, so a flag that was given is true,
  // and false means that it was absent.
  command.add_flag("--foil", foil_, "a self-supporting foil (the default)")->disable_flag_override()->group(specimen);
  command.add_flag("--bulk", bulk_, "a bulk specimen")->disable_flag_override()->group(specimen);
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 0.5 to 500 kV", EoCheck())->group(specimen);
  AddTextOption(command, "--material", material_, "Z,W,RHO",
                "atomic number (1-99), atomic weight (1-260), density\n"
                "in g/cm3 (above 0, below 23); default 13,26.9815,2.69",
                PartsCheck("--material", kField, MaterialParts(),
                           "--material takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"))
      ->group(specimen);
  // Checked once the mode is known.
  command
      .add_option_function<std::string>(
          "--thickness", [this](const std::string& text) { thickness_ = text; },
          "foil thickness, above 0 to 50000 angstrom (foil only)")
      ->option_text("A")
      ->group(specimen);
  AddTextOption(command, "--tilt", tilt_, "DEG", "specimen tilt, 0 to below 90 degrees", TiltCheck())
      ->group(specimen);
  AddTextOption(command, "--traj", traj_, "N", TrajectoryCountHelp("number of trajectories, 1 to 100000"),
                TrajectoryCountCheck(TrajCheck()))
      ->group(specimen);
  AddRunOptions(command, options,
                {.out_of_plot = "when a trajectory leaves the plot: draw on (continue,\n"
                                "the default) or, for a bulk specimen, restart with a\n"
                                "1.5 times deeper plot; a foil keeps its scale and draws on",
                 .json = "seed, parameters, plot geometry, tallies and result\n"
                         "lines as JSON (for a sweep, one object per point); -\n"
                         "writes it alone to standard output",
                 .csv = "the spatial, energy and transmission bins as CSV;\n"
                        "- for standard output; for a sweep, one row per point",
                 .sweep = "run every value from START to STOP by STEP; repeat\n"
                          "for a grid, the first --sweep varying slowest. NAME\n"
                          "is eo, z, w, rho, thickness (foil only), tilt or\n"
                          "traj; such as --sweep thickness=500:5000:500",
                 .views = {kNbseView, kEbseView}});
}

std::optional<std::string> FoilCommandLine::Finish() {
  foilmc::FoilParameterStore& p = options.params;
  // Neither flag means a foil; both together are refused even though --foil is the default.
  if (bulk_ && foil_) return "--bulk and --foil exclude each other";
  // Has to precede the thickness check, the view test and FoilSweepParams, which all read
  // bulk_mode.
  p.bulk_mode = bulk_;
  if (thickness_) {
    // The factory's result is called at once. With --bulk the accepted text is not stored, so the
    // store's thickness text stays as it was.
    if (auto refused = ThicknessCheck(p.bulk_mode)(*thickness_)) return refused;
    if (!p.bulk_mode) p.thickness_text.Reset(*thickness_);
  }
  if (auto refused = CheckRunOptions(options)) return refused;
  // The window offers the BSE graphs after a bulk run only.
  if (!options.view.empty() && !p.bulk_mode) return "--view " + options.view + " shows a bulk run: add --bulk";
  // Tested just when given, as the default is already in the store; the generator is known by now,
  // wherever it stood among the arguments.
  if (!traj_.empty())
    if (auto refused = CheckTrajectoryCount(traj_, options.rng, TrajCheck())) return refused;
  SetIfGiven(p.eo_text, eo_);
  if (!material_.empty()) {
    // The parts are views into material_, which must stay unchanged until Reset has taken them.
    // Indexing up to 2 relies on the parse having refused a text without three parts. From
    // 13,26.9815,2.69 the store gets 13, 26.9815 and 2.69.
    const std::vector<std::string_view> parts = SplitCommas(material_);
    p.z_text.Reset(parts[0]);
    p.w_text.Reset(parts[1]);
    p.rho_text.Reset(parts[2]);
  }
  SetIfGiven(p.tilt_text, tilt_);
  SetIfGiven(p.n_text, traj_);
  // One conversion covers all the texts, so it has to follow the last Reset.
  p.ConvertTexts();
  return FinishSweep(options, FoilSweepParams(options));
}

SweepParams<FoilOptions> FoilSweepParams(const FoilOptions& options) {
  using Store = foilmc::FoilParameterStore;
  const std::vector<FieldPart> material = MaterialParts();
  // In a sweep z, w and rho are separate names, so one can vary while the others keep their values
  // from --material.
  const auto part = [](const char* name, const FieldPart& check, auto text) -> SweepParam<FoilOptions> {
    return {name, SweptPartCheck(name, kField, check), StoreText(text)};
  };
  // The return type auto& matters: with plain auto the function would return a copy, and Reset
  // would miss the store.
  return {{"eo", EoCheck(), StoreText([](Store& p) -> auto& { return p.eo_text; })},
          part("z", material[0], [](Store& p) -> auto& { return p.z_text; }),
          part("w", material[1], [](Store& p) -> auto& { return p.w_text; }),
          part("rho", material[2], [](Store& p) -> auto& { return p.rho_text; }),
          {"thickness", ThicknessCheck(options.params.bulk_mode),
           StoreText([](Store& p) -> auto& { return p.thickness_text; })},
          {"tilt", TiltCheck(), StoreText([](Store& p) -> auto& { return p.tilt_text; })},
          {"traj", CountCheck(options.rng, TrajCheck()), StoreText([](Store& p) -> auto& { return p.n_text; })}};
}

FoilParse ParseFoilOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<FoilCommandLine>("foil", args);
}

}  // namespace mcsim
