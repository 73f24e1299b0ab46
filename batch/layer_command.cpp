/*
 * Runs the multilayer simulation once or over a sweep and turns the outcome into text, JSON, CSV
 * and pictures. RunLayer fills a LayerOutcome with the seed, the parameters as they stand after
 * the run, the tallies and the interruption state; the output functions read only that outcome and
 * never run anything themselves. LayerCommand chooses between the sweep, which collects one
 * document per point, and the single run, which can also draw.
 */
#include "batch/layer_command.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_text.h"
#include "batch/plot_output.h"
#include "batch/restarting_observer.h"
#include "batch/run_generator.h"
#include "batch/sweep_run.h"
#include "batch/uncertainty.h"
#include "batch/watched_run.h"
#include "multilayer/engine/result_lines.h"
#include "physics/number_text.h"
#include "physics/run_seed.h"
#include "multilayer/plots/layer_run_picture.h"

namespace mcsim {
namespace {

using BatchObserver = RestartingObserver<layermc::LayerRun>;

// N(BSE) or E(BSE), as the window draws them from the run.
void DrawLayerView(const LayerOutcome& o, std::string_view view, platform::Surface& client) {
  // Worked out from the finished outcome at each call, so a view can be drawn in any order; a name
  // that matches neither view draws nothing.
  const shell::SurfaceBseResult result = layermc::BseResult(o.params, o.run);
  if (view == kNbseView) shell::DrawSurfaceBseSpatial(client, result);
  if (view == kEbseView) shell::DrawSurfaceBseEnergy(client, result);
}

}  // namespace

// The observer and the drawing callback work on the local outcome while the simulation runs, so
// both must be done with it before the return. A null picture means no drawing at all.
LayerOutcome RunLayer(const LayerOptions& options, const RunProgress& progress, platform::Surface* picture) {
  LayerOutcome outcome;
  // A copy, because ApplyRunResult works on the parameters after the run while the caller's
  // options stay as given.
  outcome.params = options.params;
  // One seed serves every attempt, so that the printed seed replays the
  // whole run, restarts included.
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  BatchObserver observer{outcome.seed, options.restart_out_of_plot, progress, outcome.params.run.tn};
  // Taken before the run, since ApplyRunResult receives the parameters later. The final picture
  // uses this header, while LayerResultText builds its own from the parameters left after the run.
  const std::string header_as_typed = layermc::HeaderLine(outcome.params.run);
  // Declared outside the block below because the observer keeps only a pointer to it, which has to
  // stay valid throughout the simulation.
  std::optional<AttemptPicture<layermc::LayerRun>> drawing;
  if (picture) {
    drawing.emplace(*picture, layermc::kRunStatusLayout, outcome.params.run.tn,
                    [&outcome](platform::Surface& s, const shell::StatusTexts& status, const layermc::LayerRun& run) {
                      layermc::DrawAttemptStart(s, status, outcome.params, run, outcome.params.run.tn);
                    });
    observer.picture = &*drawing;
  }
  layermc::RunMemory memory;
  const layermc::LayerRunResult result =
      layermc::RunLayerSimulation(outcome.params, memory, options.width, options.height, outcome.run, observer,
                                   GeneratorOf(options));
  // Must precede the drawing of the end and the return: the coefficient, the bin fractions and the
  // header of the outputs all take their count from outcome.params.run.tn.
  layermc::ApplyRunResult(result, outcome.params, memory);
  outcome.result = {.interrupted = result.interrupted, .attempts = result.attempts};
  if (drawing)
    layermc::DrawRunEnd(*picture, drawing->status(), header_as_typed, outcome.params, outcome.run, result.interrupted);
  return outcome;
}

std::string LayerResultText(const LayerOutcome& outcome) {
  return layermc::HeaderLine(outcome.params.run) + '\n' +
         mcphysics::BsCoefficientLine(outcome.run.tally.bse, outcome.params.run.tn) + '\n';
}

// Counts appear twice, raw and as fractions of tn: 60 backscattered of 200 gives a coefficient of
// 0.3 with its error. Members are written in the order they are added here, so moving a block
// changes the output.
Json LayerDocument(const LayerOutcome& o) {
  const layermc::ParameterStore& p = o.params;
  const layermc::LayerRun& run = o.run;
  const layermc::PlotGeometry& g = run.geometry;
  const int ln = p.run.ln;
  Json json;
  json["seed"] = o.seed;

  // Made an array explicitly, so that a bulk substrate without films is written as [] and not as
  // null.
  Json films = Json::array();
  for (int i = 0; i < ln; ++i) {
    const layermc::LayerParams& f = p.layers[i];
    films.push_back({{"name", f.name.text.View()}, {"z", f.z}, {"w", f.w}, {"rho", f.rho}, {"t", f.thickness}});
  }
  // The substrate sits right after the last film: with ln = 2, films are layers 0 and 1 and the
  // substrate is layer 2. It gets no thickness here; the depth used for the plot is in the
  // geometry below.
  const layermc::LayerParams& s = p.layers[ln];
  json["params"] = {{"eo", p.run.eo},
                    {"tilt", p.run.t},
                    {"traj", p.run.tn},
                    {"films", films},
                    {"substrate", {{"name", s.name.text.View()}, {"z", s.z}, {"w", s.w}, {"rho", s.rho}}}};

  // The boundary arrays are cut to the layers in use, ln + 1 entries counting the substrate, so
  // two films give three tops and three bottoms.
  json["geometry"] = {{"width", g.width},
                      {"height", g.height},
                      {"x_beam", g.x_beam},
                      {"y_surface", g.y_surface},
                      {"top_y", std::vector(g.top_y.begin(), g.top_y.begin() + ln + 1)},
                      {"bottom_y", std::vector(g.bottom_y.begin(), g.bottom_y.begin() + ln + 1)},
                      {"scale_x", g.scale_x},
                      {"scale_y", g.scale_y},
                      {"substrate_depth", run.thick[ln]},
                      {"attempts", o.result.attempts}};

  json["tally"] = {{"done", run.tally.done},
                   {"bse", run.tally.bse},
                   {"interrupted", o.result.interrupted},
                   {"pos_bins", run.tally.pos_bins},
                   {"neg_bins", run.tally.neg_bins},
                   {"energy_bins", run.tally.energy_bins},
                   {"bs_coefficient", FractionWithError(run.tally.bse, p.run.tn)},
                   {"pos_bins_fraction", BinFractions(run.tally.pos_bins, p.run.tn)},
                   {"neg_bins_fraction", BinFractions(run.tally.neg_bins, p.run.tn)},
                   {"energy_bins_fraction", BinFractions(run.tally.energy_bins, p.run.tn)}};

  json["lines"] = {layermc::HeaderLine(p.run), mcphysics::BsCoefficientLine(run.tally.bse, p.run.tn)};
  return json;
}

std::string LayerJson(const LayerOutcome& outcome) { return JsonText(LayerDocument(outcome)); }

// Spatial rows come first, then energy rows, all under one header; these are the raw tallies,
// without the fractions of the JSON.
std::string LayerCsv(const LayerOutcome& o) {
  const layermc::BseTally& t = o.run.tally;
  std::string csv = kBinsCsvHeader;
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  return csv;
}

int LayerCommand(const LayerOptions& options) {
  if (!options.sweep.empty()) {
    // A sweep point runs without progress or picture, and only its document and interruption flag
    // are kept; the full outcome is dropped when the function returns.
    const auto run = [](const LayerOptions& point) {
      const LayerOutcome outcome = RunLayer(point);
      return SweepPointResult{LayerDocument(outcome), outcome.result.interrupted, {}};
    };
    return SweepCommand("layer", options, LayerSweepParams(options), run,
                        [](const LayerOptions& point) { return std::int64_t{point.params.run.tn}; });
  }
  // Declared before the surface so that it is destroyed after it, and stays alive until FinishRun
  // has written the pictures.
  const PictureSupport picture_support(options);
  // May hold no surface; RunLayer and FinishRun then receive a null pointer.
  std::optional<platform::Surface> picture = RunPictureSurface(options);
  const LayerOutcome outcome = WatchedRun(
      [&](const RunProgress& progress) { return RunLayer(options, progress, picture ? &*picture : nullptr); });
  const std::string interruption =
      outcome.result.interrupted ? "interrupted after " + std::to_string(outcome.run.tally.done) + " trajectories"
                                 : "";
  // JSON, CSV and views are passed as functions, so each is produced only if FinishRun calls for
  // it. They capture the local outcome by reference and must not be kept beyond this call.
  return FinishRun("layer", options,
                   {interruption, LayerResultText(outcome), outcome.seed, [&] { return LayerJson(outcome); },
                    [&] { return LayerCsv(outcome); }, picture ? &*picture : nullptr,
                    [&](std::string_view view, platform::Surface& client) { DrawLayerView(outcome, view, client); }});
}

}  // namespace mcsim
