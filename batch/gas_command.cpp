/*
 * Runs the gas path simulation without a window and reports its beam profile, backscattering and
 * energy tallies. RunGas hands the engine an observer, which passes on progress, answers whether
 * to stop and draws, while the results go into one GasOutcome. The text, JSON, CSV and views are
 * derived from that outcome after the run. A sweep keeps the JSON document of its points; a single
 * run offers all the outputs to FinishRun.
 */
#include "batch/gas_command.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_text.h"
#include "batch/plot_output.h"
#include "batch/run_generator.h"
#include "batch/sweep_run.h"
#include "batch/uncertainty.h"
#include "batch/watched_run.h"
#include "gaspath/engine/gas_result_lines.h"
#include "physics/run_seed.h"
#include "gaspath/plots/gas_markers.h"
#include "gaspath/plots/gas_run_picture.h"
#include "gaspath/plots/gas_views.h"
#include "shell/plots/trajectory_segment.h"

namespace mcsim {
namespace {

// Progress, Ctrl-C as the Escape key, and the window's picture of the run
// on `picture` when one is asked for.
struct BatchObserver {
  // The braces in RunGas fill the members in this order, so a new one must not be put in between.
  // The references point to objects of the caller and must not outlive them.
  const RunProgress& progress;
  std::int64_t total;
  const vapormc::GasParameterStore& params;
  // A reference, because DrawSpecimenMarker gets the scale alone and has to read y_specimen from a
  // geometry that is not yet filled when the observer is built.
  const vapormc::GasRun& run;  // the run the engine fills
  platform::Surface* picture = nullptr;
  shell::StatusTexts status{vapormc::kRunStatusLayout};

  void DrawSegment(const vapormc::Segment& segment) {
    if (picture) shell::DrawTrajectorySegment(*picture, segment);
  }
  bool PollEscape() { return InterruptKey::Pressed(); }
  void DrawSpecimenMarker(double scale_b) {
    if (picture) vapormc::DrawSpecimenMarker(*picture, scale_b, run.geometry.y_specimen);
  }
  void RunStarted(const vapormc::GasRun& started) {
    if (picture) vapormc::DrawRunStart(*picture, status, params, started);
  }
  // Progress is reported with or without a picture; the status texts belong to the picture and are
  // updated just when there is one.
  void PrimaryFinished(const vapormc::GasRun& finished) {
    Report(progress, finished.tally.done, total);
    if (picture) status.UpdateProgress(*picture, finished.tally.done, params.run.n, finished.escape_pressed);
  }
};

// The beam profile, N(BSE) or E(BSE) at the aperture, as the window draws
// them from the run.
void DrawGasView(const GasOutcome& o, std::string_view view, platform::Surface& client) {
  if (view == kProfileView) vapormc::DrawBeamProfile(client, o.params, o.run);
  if (view == kNbseView) vapormc::DrawBseSpatialAtAperture(client, o.params, o.run, o.shown_name);
  if (view == kEbseView) vapormc::DrawBseEnergyAtAperture(client, o.params, o.run, o.shown_name);
}

// Shared by GasResultText and GasDocument, so the printed lines and those in the JSON can't drift
// apart.
std::vector<std::string> ResultLines(const GasOutcome& o) {
  const std::int32_t n = o.params.run.n;
  return {vapormc::GasHeaderLine(o.params), vapormc::BseAtApertureLine(o.run.tally, n),
          vapormc::UnscatteredFractionLine(o.run.tally, n)};
}

}  // namespace

GasOutcome RunGas(const GasOptions& options, const RunProgress& progress, platform::Surface* picture) {
  GasOutcome outcome;
  outcome.params = options.params;
  // The optional is tested, not its value, so a given seed of 0 is used and does not fall back to
  // the clock.
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  // Bound to outcome before the run fills it, so the observer sees the tallies and the geometry as
  // they change; outcome must stay in place meanwhile.
  BatchObserver observer{progress, outcome.params.run.n, outcome.params, outcome.run, picture};
  // Taken before the run for the closing picture; the result lines build their own header from the
  // parameters afterwards.
  const std::string header_as_typed = vapormc::GasHeaderLine(outcome.params);
  vapormc::GasRunMemory memory;
  outcome.result = vapormc::RunGasPathSimulation(outcome.params, memory, options.width, options.height,
                                                 outcome.seed, outcome.run, observer, GeneratorOf(options));
  // The name has to be taken out of memory, which ends with this function, as the closing picture
  // and the later views need it.
  outcome.shown_name = memory.shown_name;
  if (picture)
    vapormc::DrawRunEnd(*picture, observer.status, header_as_typed, outcome.params, outcome.run, outcome.shown_name,
                        outcome.result.interrupted);
  return outcome;
}

std::string GasResultText(const GasOutcome& outcome) {
  std::string text;
  for (const std::string& line : ResultLines(outcome)) text += line + '\n';
  return text;
}

Json GasDocument(const GasOutcome& o) {
  const vapormc::GasParameterStore& p = o.params;
  const vapormc::GasRunConstants& c = o.run.constants;
  const vapormc::GasPlotGeometry& g = o.run.geometry;
  const vapormc::GasTally& t = o.run.tally;
  const std::int32_t n = p.run.n;  // what the result lines divide by
  Json json;
  json["seed"] = o.seed;

  Json& params = json["params"];
  params["eo"] = p.run.eo;
  params["traj"] = p.run.n;
  params["zoom"] = p.run.f;
  params["gas"] = {{"name", p.gas.name.text.View()}, {"zg", p.gas.zg}, {"rho_gl", p.gas.rho_gl},
                   {"pressure", p.gas.p}, {"path", p.gas.l}};
  params["specimen"] = {{"z", p.specimen.z}, {"w", p.specimen.w}, {"rho", p.specimen.rho}};
  // The free paths are evaluated at the energy c.e0, hence the _e0 in their keys.
  const vapormc::GasFreePaths paths = vapormc::FreePathsInGas(c.e0, c.kel, c);
  params["constants"] = {{"ag", c.ag},
                         {"jg", c.jg},
                         {"rho_g", c.rho_g},
                         {"l_a", c.l_a},
                         {"alpha0_g", c.alpha0_g},
                         {"kel", c.kel},
                         {"nfac", c.nfac},
                         {"emin_g", c.emin_g},
                         {"emin_b", c.emin_b},
                         {"bin_r", c.bin_r},
                         {"mean_free_path_e0", paths.Total()},
                         {"elastic_mean_free_path_e0", paths.elastic},
                         {"inelastic_mean_free_path_e0", paths.inelastic}};

  json["geometry"] = {{"width", g.width},
                      {"height", g.height},
                      {"x_beam", g.x_beam},
                      {"y_aperture", g.y_aperture},
                      {"y_specimen", g.y_specimen},
                      {"scale_gas", g.scale_gas},
                      {"y_bulk_top", g.y_bulk_top},
                      {"y_bulk_bottom", g.y_bulk_bottom},
                      {"bulk_depth", o.run.bulk_depth}};

  // Bins appear twice, as whole counts and divided by N: 50 entries out of 1000 primaries give
  // 0.05. The fraction at the aperture is taken from BookedAtAperture, not from the plain
  // bse_at_aperture count, and the unscattered fraction is the first fine bin over N.
  json["tally"] = {{"done", t.done},
                   {"bse_at_aperture", t.bse_at_aperture},
                   {"interrupted", o.result.interrupted},
                   {"profile_coarse", t.profile_coarse},
                   {"profile_fine", t.profile_fine},
                   {"pos_bins", t.pos_bins},
                   {"neg_bins", t.neg_bins},
                   {"energy_bins", t.energy_bins},
                   {"bse_at_aperture_fraction", FractionWithError(vapormc::BookedAtAperture(t), n)},
                   {"unscattered_fraction", FractionWithError(t.profile_fine[0], n)},
                   {"profile_coarse_fraction", BinFractions(t.profile_coarse, n)},
                   {"profile_fine_fraction", BinFractions(t.profile_fine, n)},
                   {"pos_bins_fraction", BinFractions(t.pos_bins, n)},
                   {"neg_bins_fraction", BinFractions(t.neg_bins, n)},
                   {"energy_bins_fraction", BinFractions(t.energy_bins, n)}};

  json["lines"] = ResultLines(o);
  return json;
}

std::string GasJson(const GasOutcome& outcome) { return JsonText(GasDocument(outcome)); }

std::string GasCsv(const GasOutcome& o) {
  const vapormc::GasTally& t = o.run.tally;
  // The rows are appended below the header, so the order of the calls is their order in the file.
  // They carry counts; the fractions are in the JSON.
  std::string csv = kBinsCsvHeader;
  AppendBinRows(csv, "profile_coarse", t.profile_coarse);
  AppendBinRows(csv, "profile_fine", t.profile_fine);
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  return csv;
}

int GasCommand(const GasOptions& options) {
  if (!options.sweep.empty()) {
    // An interrupted point still yields its document, with the flag beside it, so SweepCommand can
    // tell it from a complete one.
    const auto run = [](const GasOptions& point) {
      const GasOutcome outcome = RunGas(point);
      return SweepPointResult{GasDocument(outcome), outcome.result.interrupted, {}};
    };
    return SweepCommand("gas", options, GasSweepParams(options), run,
                        [](const GasOptions& point) { return std::int64_t{point.params.run.n}; });
  }
  const PictureSupport picture_support(options);
  std::optional<platform::Surface> picture = RunPictureSurface(options);
  // RunGas borrows the surface through a pointer, null when no picture is wanted; the surface
  // stays owned here for the outputs that follow.
  const GasOutcome outcome = WatchedRun(
      [&](const RunProgress& progress) { return RunGas(options, progress, picture ? &*picture : nullptr); });
  // Counts the primaries done, as in "interrupted after 412 primaries"; a run that reached its end
  // gives an empty text.
  const std::string interruption =
      outcome.result.interrupted ? "interrupted after " + std::to_string(outcome.run.tally.done) + " primaries" : "";
  // The result text is built here in any case, the JSON and the CSV when FinishRun calls their
  // functions.
  return FinishRun("gas", options,
                   {interruption, GasResultText(outcome), outcome.seed, [&] { return GasJson(outcome); },
                    [&] { return GasCsv(outcome); }, picture ? &*picture : nullptr,
                    [&](std::string_view view, platform::Surface& client) { DrawGasView(outcome, view, client); }});
}

}  // namespace mcsim
