#include "batch/layer_command.h"

#include <cstdio>
#include <iostream>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_writer.h"
#include "batch/progress_bar.h"
#include "batch/restarting_observer.h"
#include "multilayer/engine/result_lines.h"
#include "physics/number_text.h"
#include "physics/run_seed.h"

namespace mcsim {
namespace {

using BatchObserver = RestartingObserver<layermc::LayerRun>;

}  // namespace

LayerOutcome RunLayer(const LayerOptions& options) {
  LayerOutcome outcome;
  outcome.params = options.params;
  // One seed serves every attempt, so that the printed seed replays the
  // whole run, restarts included.
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  ProgressBar progress(stderr);
  BatchObserver observer{outcome.seed, options.restart_out_of_plot, progress, outcome.params.run.tn};
  layermc::RunMemory memory;
  const InterruptKey interrupt_key;
  const layermc::LayerRunResult result =
      layermc::RunLayerSimulation(outcome.params, memory, options.width, options.height, outcome.run, observer);
  layermc::ApplyRunResult(result, outcome.params, memory);
  outcome.result = {.interrupted = result.interrupted, .attempts = result.attempts};
  return outcome;
}

std::string LayerResultText(const LayerOutcome& outcome) {
  return layermc::HeaderLine(outcome.params.run) + '\n' +
         mcphysics::BsCoefficientLine(outcome.run.tally.bse, outcome.params.run.tn) + '\n';
}

std::string LayerJson(const LayerOutcome& o) {
  const layermc::ParameterStore& p = o.params;
  const layermc::LayerRun& run = o.run;
  const layermc::PlotGeometry& g = run.geometry;
  const int ln = p.run.ln;
  JsonWriter json;
  json.BeginObject();
  json.Key("seed").Value(o.seed);

  json.Key("params").BeginObject();
  json.Key("eo").Value(p.run.eo);
  json.Key("tilt").Value(p.run.t);
  json.Key("traj").Value(p.run.tn);
  json.Key("films").BeginArray();
  for (int i = 0; i < ln; ++i) {
    const layermc::LayerParams& f = p.layers[i];
    json.BeginObject().Key("name").Value(f.name.text.View()).Key("z").Value(f.z).Key("w").Value(f.w);
    json.Key("rho").Value(f.rho).Key("t").Value(f.thickness).EndObject();
  }
  json.EndArray();
  const layermc::LayerParams& s = p.layers[ln];
  json.Key("substrate").BeginObject().Key("name").Value(s.name.text.View()).Key("z").Value(s.z);
  json.Key("w").Value(s.w).Key("rho").Value(s.rho).EndObject();
  json.EndObject();

  json.Key("geometry").BeginObject();
  json.Key("width").Value(g.width).Key("height").Value(g.height);
  json.Key("x_beam").Value(g.x_beam).Key("y_surface").Value(g.y_surface);
  json.Key("top_y").BeginArray();
  for (int i = 0; i <= ln; ++i) json.Value(g.top_y[i]);
  json.EndArray();
  json.Key("bottom_y").BeginArray();
  for (int i = 0; i <= ln; ++i) json.Value(g.bottom_y[i]);
  json.EndArray();
  json.Key("scale_x").Value(g.scale_x).Key("scale_y").Value(g.scale_y);
  json.Key("substrate_depth").Value(run.thick[ln]);
  json.Key("attempts").Value(o.result.attempts);
  json.EndObject();

  json.Key("tally").BeginObject();
  json.Key("done").Value(run.tally.done).Key("bse").Value(run.tally.bse);
  json.Key("interrupted").Bool(o.result.interrupted);
  json.Key("pos_bins").Array(run.tally.pos_bins);
  json.Key("neg_bins").Array(run.tally.neg_bins);
  json.Key("energy_bins").Array(run.tally.energy_bins);
  json.EndObject();

  json.Key("lines").BeginArray();
  json.Value(layermc::HeaderLine(p.run)).Value(mcphysics::BsCoefficientLine(run.tally.bse, p.run.tn));
  json.EndArray();
  json.EndObject();
  return json.Text();
}

std::string LayerCsv(const LayerOutcome& o) {
  const layermc::BseTally& t = o.run.tally;
  std::string csv = kBinsCsvHeader;
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  return csv;
}

int LayerCommand(const LayerOptions& options) {
  const LayerOutcome outcome = RunLayer(options);
  if (outcome.result.interrupted)
    std::cerr << "mcsim layer: interrupted after " << outcome.run.tally.done << " trajectories\n";
  bool ok = true;
  if (options.json_path != "-" && options.csv_path != "-")
    std::cout << LayerResultText(outcome) << "seed = " << outcome.seed << '\n' << std::flush;
  if (!options.json_path.empty()) ok = WriteOutput("layer", options.json_path, LayerJson(outcome)) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput("layer", options.csv_path, LayerCsv(outcome)) && ok;
  return ok ? 0 : 1;
}

}  // namespace mcsim
