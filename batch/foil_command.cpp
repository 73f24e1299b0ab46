#include "batch/foil_command.h"

#include <cstdio>
#include <iostream>
#include <span>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_writer.h"
#include "batch/progress_bar.h"
#include "batch/restarting_observer.h"
#include "physics/number_text.h"
#include "physics/run_seed.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace mcsim {
namespace {

using BatchObserver = RestartingObserver<foilmc::FoilRun, foilmc::Segment>;

std::int64_t Broadening(const FoilOutcome& o) {
  return foilmc::ComputeBroadening(o.run.tally, o.params.n, o.run.bin_t);
}

}  // namespace

FoilOutcome RunFoil(const FoilOptions& options) {
  FoilOutcome outcome;
  outcome.params = options.params;
  // One seed serves every attempt, so that the printed seed replays the
  // whole run, restarts included. A foil's restart would replay the same
  // attempt unchanged, so only a bulk run takes the answer Yes.
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  ProgressBar progress(stderr);
  BatchObserver observer{outcome.seed, options.restart_out_of_plot && outcome.params.bulk_mode, progress,
                         outcome.params.n};
  foilmc::RunMemory memory;
  const InterruptKey interrupt_key;
  outcome.result =
      foilmc::RunFoilSimulation(outcome.params, memory, options.width, options.height, outcome.run, observer);
  return outcome;
}

std::vector<std::string> FoilResultLines(const FoilOutcome& o) {
  std::vector<std::string> lines{foilmc::FoilHeaderLine(o.params, o.params.name_shown)};
  if (!o.params.bulk_mode) lines.push_back(foilmc::BroadeningLine(Broadening(o)));
  lines.push_back(mcphysics::BsCoefficientLine(o.run.tally.bse, o.params.n));
  return lines;
}

std::string FoilJson(const FoilOutcome& o) {
  const foilmc::FoilParameterStore& p = o.params;
  const foilmc::FoilRun& run = o.run;
  const foilmc::FoilPlotGeometry& g = run.geometry;
  JsonWriter json;
  json.BeginObject();
  json.Key("seed").Value(o.seed);

  json.Key("params").BeginObject();
  json.Key("mode").Value(p.bulk_mode ? "bulk" : "foil");
  json.Key("eo").Value(p.eo).Key("z").Value(p.z).Key("w").Value(p.w).Key("rho").Value(p.rho);
  if (!p.bulk_mode) json.Key("thickness").Value(p.thickness);
  json.Key("tilt").Value(p.tilt).Key("traj").Value(p.n);
  json.EndObject();

  json.Key("geometry").BeginObject();
  json.Key("width").Value(g.width).Key("height").Value(g.height);
  json.Key("x_beam").Value(g.x_beam).Key("y_surface").Value(g.y_surface).Key("y_bottom").Value(g.y_bottom);
  json.Key("scale_x").Value(g.scale_x).Key("scale_y").Value(g.scale_y);
  json.Key("region_depth").Value(run.region_depth);
  json.Key("attempts").Value(o.result.attempts);
  json.EndObject();

  json.Key("tally").BeginObject();
  json.Key("done").Value(run.tally.done).Key("bse").Value(run.tally.bse);
  json.Key("interrupted").Bool(o.result.interrupted);
  json.Key("pos_bins").Array(run.tally.pos_bins);
  json.Key("neg_bins").Array(run.tally.neg_bins);
  json.Key("energy_bins").Array(run.tally.energy_bins);
  if (!p.bulk_mode) {
    json.Key("broadening_estimate").Value(run.broadening_estimate).Key("bin_t").Value(run.bin_t);
    json.Key("transmitted_bins").BeginArray();
    for (int k = 0; k < 100; ++k) json.Value(run.tally.transmitted_bins[k]);
    json.EndArray();
    json.Key("broadening").Value(static_cast<long long>(Broadening(o)));
  }
  json.EndObject();

  json.Key("lines").Array(FoilResultLines(o));
  json.EndObject();
  return json.Text();
}

std::string FoilCsv(const FoilOutcome& o) {
  const foilmc::FoilTally& t = o.run.tally;
  std::string csv = kBinsCsvHeader;
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  // Bins 0 to 99 are tallied; the last element of the array stays unused.
  if (!o.params.bulk_mode) AppendBinRows(csv, "transmitted", std::span(t.transmitted_bins).first(100));
  return csv;
}

int FoilCommand(const FoilOptions& options) {
  const FoilOutcome outcome = RunFoil(options);
  if (outcome.result.interrupted)
    std::cerr << "mcsim foil: interrupted after " << outcome.run.tally.done << " trajectories\n";
  bool ok = true;
  if (options.json_path != "-" && options.csv_path != "-") {
    for (const std::string& line : FoilResultLines(outcome)) std::cout << line << '\n';
    std::cout << "seed = " << outcome.seed << '\n' << std::flush;
  }
  if (!options.json_path.empty()) ok = WriteOutput("foil", options.json_path, FoilJson(outcome)) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput("foil", options.csv_path, FoilCsv(outcome)) && ok;
  return ok ? 0 : 1;
}

}  // namespace mcsim
