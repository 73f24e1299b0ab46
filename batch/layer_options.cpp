/*
 * Declares the command's options to CLI11 and fills the parameter store from the texts they
 * accept. The validators refuse bad fields during the parse, Finish then makes the checks that
 * need the complete command line and writes the texts into the store, and ConvertTexts derives the
 * numbers from them. The options and the sweep parameters build their checks from the same
 * functions, so a swept value is held to the same field limits as a given one. Films fill the
 * layers from slot 0, top film first, and the substrate takes the slot after the last film.
 */
#include "batch/layer_options.h"

#include <CLI/CLI.hpp>

#include <cstddef>

#include "batch/command_line.h"
#include "batch/option_checks.h"
#include "batch/sweep_params.h"
#include "batch/trajectory_count.h"
#include "multilayer/engine/parameter_checks.h"

namespace mcsim {
namespace {

using layermc::ParamState;

// Used only when --film replaces the default films; without it the store keeps the substrate it
// was made with.
const char kDefaultSubstrate[][10] = {"14", "28.0855", "2.34"};

// Capacity of the dialog's 10-byte number fields and of the 8-byte trajectory count.
constexpr std::size_t kField = 9;
constexpr std::size_t kCountField = 7;

constexpr char kFilmUsage[] =
    "--film takes Z,W,RHO,T (atomic number, atomic weight, density in g/cm3, thickness in A)";
constexpr char kSubstrateUsage[] = "--substrate takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)";

ValueCheck Field(const char* option, std::size_t capacity, std::function<bool(std::string_view)> accepted,
                 ParamState state) {
  return FieldCheck(option, capacity, std::move(accepted), layermc::WarningText(state));
}

// The parts of a film (Z,W,RHO,T) or of the substrate (Z,W,RHO), each
// checked as the library dialog checks its field.
std::vector<FieldPart> MaterialParts(bool film) {
  // The order is that of the comma-separated value, and both SetSlot and the table in
  // AddMaterialParams count on it.
  std::vector<FieldPart> parts = {
      {layermc::AtomicNumberAccepted, layermc::WarningText(ParamState::kAtomicNumber)},
      {layermc::AtomicWeightAccepted, layermc::WarningText(ParamState::kAtomicWeight)},
      {layermc::DensityOnConfirmation, layermc::WarningText(ParamState::kDensity)}};
  // Thickness comes last, so the substrate's three parts have the same positions as a film's first
  // three.
  if (film) parts.push_back({layermc::FilmThicknessAccepted, layermc::WarningText(ParamState::kThickness)});
  return parts;
}

// The flag picks the parts and the usage text together: --film 13,26.98,2.7 has three parts where
// four are wanted and is answered with kFilmUsage.
ValueCheck MaterialCheck(const char* option, bool film) {
  return PartsCheck(option, kField, MaterialParts(film), film ? kFilmUsage : kSubstrateUsage);
}

ValueCheck EoCheck() { return Field("--eo", kField, ByNumber(layermc::EoOnConfirmation), ParamState::kEo); }
ValueCheck TiltCheck() { return Field("--tilt", kField, ByNumber(layermc::TiltAccepted), ParamState::kTilt); }
// TrajectoriesAccepted judges the text itself, so it needs no ByNumber as the voltage and the tilt
// do.
ValueCheck TrajCheck() {
  return Field("--traj", kCountField, layermc::TrajectoriesAccepted, ParamState::kTrajectories);
}

// A parameter kept as text in the store, converted with all the others.
template <class Text>
std::function<void(LayerOptions&, std::string_view)> StoreText(Text text) {
  // The accessor is captured instead of a reference to the text, so the setter works on whichever
  // LayerOptions it is handed. Converting at once keeps the numbers in step with the text just
  // replaced.
  return [text](LayerOptions& options, std::string_view value) {
    text(options.params).Reset(value);
    options.params.ConvertTexts();
  };
}

// film<N>.z, .w, .rho and .thickness of each film (N from 1, the top film)
// and substrate.z, .w and .rho.
void AddMaterialParams(SweepParams<LayerOptions>& params, int ln) {
  using layermc::LayerParams;
  using Part = simcore::BackedText<10>& (*)(LayerParams&);
  // Indexed by j alongside the checks of MaterialParts, so both lists must keep the order z, w,
  // rho, thickness. The substrate has three checks and never reaches the last entry.
  const std::pair<const char*, Part> parts[] = {
      {"z", [](LayerParams& l) -> auto& { return l.z_text; }},
      {"w", [](LayerParams& l) -> auto& { return l.w_text; }},
      {"rho", [](LayerParams& l) -> auto& { return l.rho_text; }},
      {"thickness", [](LayerParams& l) -> auto& { return l.t_text; }}};
  // Slot ln is the substrate, hence the <=. With ln = 3, layers 0 to 2 become film1 to film3 and
  // layer 3 the substrate, which makes 3 * 4 + 3 = 15 parameters.
  for (int i = 0; i <= ln; ++i) {
    const bool film = i < ln;
    const std::vector<FieldPart> checks = MaterialParts(film);
    for (std::size_t j = 0; j < checks.size(); ++j) {
      const std::string slot = film ? "film" + std::to_string(i + 1) : std::string("substrate");
      const std::string name = slot + "." + parts[j].first;
      const Part part = parts[j].second;
      params.push_back({name, SweptPartCheck(name, kField, checks[j]),
                        StoreText([i, part](layermc::ParameterStore& p) -> auto& { return part(p.layers[i]); })});
    }
  }
}

// Needs at least three parts, which it does not test; PartsCheck has already refused a value with
// another count during the parse.
void SetSlot(layermc::LayerParams& slot, const char* name, const std::vector<std::string_view>& parts) {
  slot.name.Reset(name);
  slot.z_text.Reset(parts[0]);
  slot.w_text.Reset(parts[1]);
  slot.rho_text.Reset(parts[2]);
  slot.t_text.Reset(parts.size() > 3 ? parts[3] : "");
}

}  // namespace

// CLI11 keeps references to the members bound here and writes to them during the parse, so this
// object has to stay in place until the parse is over.
LayerCommandLine::LayerCommandLine(CLI::App& command) {
  command.description(
      "Runs electron trajectories through films on a substrate, as LAYERMC does,\n"
      "and prints the run's header line and backscattering coefficient.");
  command.footer(
      "Ctrl-C interrupts the run like the Escape key: the results cover the\n"
      "trajectories completed. A value out of range prints the warning of the\n"
      "parameters dialog and exits with status 2.");
  const std::string specimen = "Specimen and beam";
  SetGroupTitle(command, specimen,
      "Specimen and beam (defaults: 15 kV, no tilt, 199 trajectories,\n"
      "1500 A Al on 7000 A C on 1000 A W on a Si substrate)");
  AddTextOption(command, "--eo", eo_, "KV", "beam voltage, 0.5 to 500 kV", EoCheck())->group(specimen);
  AddTextOption(command, "--tilt", tilt_, "DEG", "specimen tilt, 0 to below 90 degrees", TiltCheck())
      ->group(specimen);
  AddTextOption(command, "--traj", traj_, "N", TrajectoryCountHelp("number of trajectories, 1 to 100000"),
                TrajectoryCountCheck(TrajCheck()))
      ->group(specimen);
  // TakeAll keeps every --film in the order given, which becomes the order of the layers, and
  // CheckedEach makes the check apply to each of them and not just to the last.
  command
      .add_option("--film", films_,
                  "a film: atomic number (1-92), atomic weight (1-260),\n"
                  "density in g/cm3 (above 0, below 23), thickness in\n"
                  "angstrom (1-20000); repeat for up to nine films, top\n"
                  "film first; any --film replaces the default films")
      ->option_text("Z,W,RHO,T")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CheckedEach(MaterialCheck("--film", true)))
      ->group(specimen);
  AddTextOption(command, "--substrate", substrate_, "Z,W,RHO", "the substrate (default Si: 14,28.0855,2.34)",
                MaterialCheck("--substrate", false))
      ->group(specimen);
  AddRunOptions(command, options,
                {.out_of_plot = "when a trajectory leaves the plot: draw on (continue,\n"
                                "the default) or restart with a 1.5 times deeper plot",
                 .json = "seed, parameters, plot geometry, tallies and result\n"
                         "lines as JSON (for a sweep, one object per point); -\n"
                         "writes it alone to standard output",
                 .csv = "the spatial and energy bins as CSV; - for standard\n"
                        "output; for a sweep, one row per point",
                 .sweep = "run every value from START to STOP by STEP; repeat\n"
                          "for a grid, the first --sweep varying slowest. NAME\n"
                          "is eo, tilt, traj, film<N>.z, film<N>.w, film<N>.rho,\n"
                          "film<N>.thickness (N = 1 for the top film),\n"
                          "substrate.z, substrate.w or substrate.rho; such as\n"
                          "--sweep eo=5:30:5 --sweep film1.thickness=100:500:100",
                 .views = {kNbseView, kEbseView}});
}

std::optional<std::string> LayerCommandLine::Finish() {
  // The number of films is known only once all are collected. This test has to precede the writes
  // below, which index the layers by that number.
  if (films_.size() > layermc::kMaxFilms)
    return RefusedValue("--film", std::to_string(films_.size()) + " films",
                        layermc::WarningText(ParamState::kFilmCount));
  if (auto refused = CheckRunOptions(options)) return refused;
  // Checked here with the chosen random numbers, since --rng may follow --traj on the command
  // line.
  if (auto refused = CheckTrajectoryCount(traj_, options.rng, TrajCheck())) return refused;
  layermc::ParameterStore& p = options.params;
  p.run.eo_text.Reset(eo_);
  p.run.t_text.Reset(tilt_);
  p.run.tn_text.Reset(traj_);
  // The code below sets ln_text but not run.ln, so the slots are indexed by this local count.
  // Without --film it stays at the store's own number of films.
  int ln = p.run.ln;
  if (!films_.empty()) {
    ln = static_cast<int>(films_.size());
    for (int i = 0; i < ln; ++i) SetSlot(p.layers[i], "Name Unknown", SplitCommas(films_[i]));
    // New films can move the substrate to another slot, so it is written afresh. A single --film
    // gives ln = 1 and puts silicon in slot 1, which belongs to the second film in the default
    // stack.
    SetSlot(p.layers[ln], "Silicon", {kDefaultSubstrate[0], kDefaultSubstrate[1], kDefaultSubstrate[2]});
    p.run.ln_text.Reset(std::to_string(ln));
  }
  // Comes after the films so that a given substrate replaces the silicon and lands in the final
  // slot ln.
  if (!substrate_.empty()) SetSlot(p.layers[ln], "Name Unknown", SplitCommas(substrate_));
  p.layers[ln].t_text.Reset("NO USE");
  p.ConvertTexts();
  // Has to follow ConvertTexts, because LayerSweepParams reads the converted run.ln to decide
  // which film names exist.
  return FinishSweep(options, LayerSweepParams(options));
}

SweepParams<LayerOptions> LayerSweepParams(const LayerOptions& options) {
  SweepParams<LayerOptions> params = {
      {"eo", EoCheck(), StoreText([](layermc::ParameterStore& p) -> auto& { return p.run.eo_text; })},
      {"tilt", TiltCheck(), StoreText([](layermc::ParameterStore& p) -> auto& { return p.run.t_text; })},
      {"traj", CountCheck(options.rng, TrajCheck()),
       StoreText([](layermc::ParameterStore& p) -> auto& { return p.run.tn_text; })}};
  // The names follow the specimen at hand: with two films, film3.z is not a parameter.
  AddMaterialParams(params, options.params.run.ln);
  return params;
}

LayerParse ParseLayerOptions(const std::vector<std::string_view>& args) {
  return ParseCommandOptions<LayerCommandLine>("layer", args);
}

}  // namespace mcsim
