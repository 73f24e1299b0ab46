/*
 * Runs FOILMC trajectories without a window and turns the outcome into printed lines, JSON, CSV
 * and pictures. RunFoil fills one FoilOutcome, and the reports are computed from that record after
 * the run, so they agree with one another. FoilCommand splits early: a sweep calls RunFoil for its
 * points without a picture, while a single run may draw on a surface that has to live until
 * FinishRun is through with the outputs.
 */
#include "batch/foil_command.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_text.h"
#include "batch/plot_output.h"
#include "batch/restarting_observer.h"
#include "batch/run_generator.h"
#include "batch/sweep_run.h"
#include "batch/uncertainty.h"
#include "batch/watched_run.h"
#include "physics/number_text.h"
#include "physics/run_seed.h"
#include "singlescatter/plots/foil_run_picture.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace mcsim {
namespace {

using BatchObserver = RestartingObserver<foilmc::FoilRun>;

// Worked out anew from the tally on each call; the callers ask for it just when bulk_mode is
// false.
std::int64_t Broadening(const FoilOutcome& o) {
  return foilmc::ComputeBroadening(o.run.tally, o.params.n, o.run.bin_t);
}

// Bins 0 to 99 are tallied; the last element of the array stays unused.
std::span<const std::int64_t> TalliedTransmission(const foilmc::FoilTally& t) {
  return std::span(t.transmitted_bins).first(100);
}

// N(BSE) or E(BSE) of a bulk run, as the window draws them from the run.
void DrawFoilView(const FoilOutcome& o, std::string_view view, platform::Surface& client) {
  const shell::SurfaceBseResult result = foilmc::BseResult(o.params, o.run);
  if (view == kNbseView) shell::DrawSurfaceBseSpatial(client, result);
  if (view == kEbseView) shell::DrawSurfaceBseEnergy(client, result);
}

}  // namespace

FoilOutcome RunFoil(const FoilOptions& options, const RunProgress& progress, platform::Surface* picture) {
  FoilOutcome outcome;
  // The outcome gets its own copy, because the run may change the parameters while the caller's
  // options stay as given.
  outcome.params = options.params;
  // One seed serves every attempt, so that the printed seed replays the
  // whole run, restarts included. A foil's restart would replay the same
  // attempt unchanged, so only a bulk run takes the answer Yes.
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  // The seed goes to the observer, not into the call of RunFoilSimulation. Restarting needs both
  // conditions: a foil with the option set gives false, and so does a bulk run without it.
  BatchObserver observer{outcome.seed, options.restart_out_of_plot && outcome.params.bulk_mode, progress,
                         outcome.params.n};
  // Built before the run, since an interruption rewrites N in the parameters and the picture needs
  // the header as it was typed.
  const std::string header_as_typed = foilmc::FoilHeaderLine(outcome.params, outcome.params.from_library);
  std::optional<AttemptPicture<foilmc::FoilRun>> drawing;
  if (picture) {
    // The callback captures by reference, so it sees the parameters as they stand when an attempt
    // starts; outcome and header_as_typed must outlive drawing.
    drawing.emplace(*picture, foilmc::kRunStatusLayout, outcome.params.n,
                    [&](platform::Surface& s, const shell::StatusTexts& status, const foilmc::FoilRun& run) {
                      foilmc::DrawAttemptStart(s, status, outcome.params, run, header_as_typed, outcome.params.n);
                    });
    // The observer keeps a bare pointer into the optional, so drawing must not be emplaced again
    // or reset while the run goes on.
    observer.picture = &*drawing;
  }
  foilmc::RunMemory memory;
  outcome.result =
      foilmc::RunFoilSimulation(outcome.params, memory, options.width, options.height, outcome.run, observer,
                                GeneratorOf(options));
  if (drawing)
    foilmc::DrawRunEnd(*picture, drawing->status(), header_as_typed, outcome.params, outcome.run,
                       outcome.result.interrupted);
  return outcome;
}

std::vector<std::string> FoilResultLines(const FoilOutcome& o) {
  std::vector<std::string> lines{foilmc::FoilHeaderLine(o.params, o.params.name_shown)};
  if (!o.params.bulk_mode) lines.push_back(foilmc::BroadeningLine(Broadening(o)));
  lines.push_back(mcphysics::BsCoefficientLine(o.run.tally.bse, o.params.n));
  return lines;
}

// Divides by the N left after the run, as the result lines do. Thickness, broadening and the
// transmitted bins are absent for a bulk run, not zero, so a reader of the JSON has to look at
// "mode" before expecting them.
Json FoilDocument(const FoilOutcome& o) {
  const foilmc::FoilParameterStore& p = o.params;
  const foilmc::FoilRun& run = o.run;
  const foilmc::FoilPlotGeometry& g = run.geometry;
  Json json;
  json["seed"] = o.seed;

  Json& params = json["params"];
  params["mode"] = p.bulk_mode ? "bulk" : "foil";
  params["eo"] = p.eo;
  params["z"] = p.z;
  params["w"] = p.w;
  params["rho"] = p.rho;
  if (!p.bulk_mode) params["thickness"] = p.thickness;
  params["tilt"] = p.tilt;
  params["traj"] = p.n;

  json["geometry"] = {{"width", g.width},
                      {"height", g.height},
                      {"x_beam", g.x_beam},
                      {"y_surface", g.y_surface},
                      {"y_bottom", g.y_bottom},
                      {"scale_x", g.scale_x},
                      {"scale_y", g.scale_y},
                      {"region_depth", run.region_depth},
                      {"attempts", o.result.attempts}};

  Json& tally = json["tally"];
  tally["done"] = run.tally.done;
  tally["bse"] = run.tally.bse;
  tally["interrupted"] = o.result.interrupted;
  tally["pos_bins"] = run.tally.pos_bins;
  tally["neg_bins"] = run.tally.neg_bins;
  tally["energy_bins"] = run.tally.energy_bins;
  if (!p.bulk_mode) {
    tally["broadening_estimate"] = run.broadening_estimate;
    tally["bin_t"] = run.bin_t;
    tally["transmitted_bins"] = TalliedTransmission(run.tally);
    tally["broadening"] = Broadening(o);
  }
  // The counts above stay whole numbers, and these entries set them against N: 250 backscattered
  // out of 1000 is a fraction of 0.25.
  tally["bs_coefficient"] = FractionWithError(run.tally.bse, p.n);
  tally["pos_bins_fraction"] = BinFractions(run.tally.pos_bins, p.n);
  tally["neg_bins_fraction"] = BinFractions(run.tally.neg_bins, p.n);
  tally["energy_bins_fraction"] = BinFractions(run.tally.energy_bins, p.n);
  if (!p.bulk_mode) tally["transmitted_bins_fraction"] = BinFractions(TalliedTransmission(run.tally), p.n);

  json["lines"] = FoilResultLines(o);
  return json;
}

std::string FoilJson(const FoilOutcome& outcome) { return JsonText(FoilDocument(outcome)); }

std::string FoilCsv(const FoilOutcome& o) {
  const foilmc::FoilTally& t = o.run.tally;
  std::string csv = kBinsCsvHeader;
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  if (!o.params.bulk_mode) AppendBinRows(csv, "transmitted", TalliedTransmission(t));
  return csv;
}

int FoilCommand(const FoilOptions& options) {
  if (!options.sweep.empty()) {
    // Called without progress or picture, so a point draws nothing, and its outcome can be dropped
    // once the document is built.
    const auto run = [](const FoilOptions& point) {
      const FoilOutcome outcome = RunFoil(point);
      return SweepPointResult{FoilDocument(outcome), outcome.result.interrupted, {}};
    };
    return SweepCommand("foil", options, FoilSweepParams(options), run,
                        [](const FoilOptions& point) { return std::int64_t{point.params.n}; });
  }
  // Declared before the surface, so it is destroyed after it; the views drawn in FinishRun still
  // fall within its lifetime.
  const PictureSupport picture_support(options);
  std::optional<platform::Surface> picture = RunPictureSurface(options);
  const FoilOutcome outcome = WatchedRun(
      [&](const RunProgress& progress) { return RunFoil(options, progress, picture ? &*picture : nullptr); });
  const std::string interruption =
      outcome.result.interrupted ? "interrupted after " + std::to_string(outcome.run.tally.done) + " trajectories"
                                 : "";
  std::string text;
  for (const std::string& line : FoilResultLines(outcome)) text += line + '\n';
  // The JSON, the CSV and the views are passed as functions and computed when called. They refer
  // to outcome and picture, so they must not be kept beyond this function.
  return FinishRun("foil", options,
                   {interruption, text, outcome.seed, [&] { return FoilJson(outcome); },
                    [&] { return FoilCsv(outcome); }, picture ? &*picture : nullptr,
                    [&](std::string_view view, platform::Surface& client) { DrawFoilView(outcome, view, client); }});
}

}  // namespace mcsim
