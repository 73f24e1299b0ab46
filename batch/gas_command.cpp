#include "batch/gas_command.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "batch/bins_csv.h"
#include "batch/command_output.h"
#include "batch/json_writer.h"
#include "batch/progress_bar.h"
#include "gaspath/engine/gas_result_lines.h"
#include "physics/run_seed.h"

namespace mcsim {
namespace {

struct BatchObserver {
  ProgressBar& progress;
  long total;

  void DrawSegment(const vapormc::Segment&) {}
  bool PollEscape() { return InterruptKey::Pressed(); }
  void DrawSpecimenMarker(double) {}
  void RunStarted(const vapormc::GasRun&) {}
  void PrimaryFinished(const vapormc::GasRun& run) { progress.Update(run.tally.done, total); }
};

std::vector<std::string> ResultLines(const GasOutcome& o) {
  const std::int32_t n = o.params.run.n;
  return {vapormc::GasHeaderLine(o.params), vapormc::BseAtApertureLine(o.run.tally, n),
          vapormc::UnscatteredFractionLine(o.run.tally, n)};
}

}  // namespace

GasOutcome RunGas(const GasOptions& options) {
  GasOutcome outcome;
  outcome.params = options.params;
  outcome.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  ProgressBar progress(stderr);
  BatchObserver observer{progress, outcome.params.run.n};
  vapormc::GasRunMemory memory;
  const InterruptKey interrupt_key;
  outcome.result = vapormc::RunGasPathSimulation(outcome.params, memory, options.width, options.height,
                                                 outcome.seed, outcome.run, observer);
  return outcome;
}

std::string GasResultText(const GasOutcome& outcome) {
  std::string text;
  for (const std::string& line : ResultLines(outcome)) text += line + '\n';
  return text;
}

std::string GasJson(const GasOutcome& o) {
  const vapormc::GasParameterStore& p = o.params;
  const vapormc::GasRunConstants& c = o.run.constants;
  const vapormc::GasPlotGeometry& g = o.run.geometry;
  const vapormc::GasTally& t = o.run.tally;
  JsonWriter json;
  json.BeginObject();
  json.Key("seed").Value(o.seed);

  json.Key("params").BeginObject();
  json.Key("eo").Value(p.run.eo).Key("traj").Value(p.run.n).Key("zoom").Value(p.run.f);
  json.Key("gas").BeginObject().Key("name").Value(p.gas.name.text.View()).Key("zg").Value(p.gas.zg);
  json.Key("rho_gl").Value(p.gas.rho_gl).Key("pressure").Value(p.gas.p).Key("path").Value(p.gas.l).EndObject();
  json.Key("specimen").BeginObject().Key("z").Value(p.specimen.z).Key("w").Value(p.specimen.w);
  json.Key("rho").Value(p.specimen.rho).EndObject();
  const vapormc::GasFreePaths paths = vapormc::FreePathsInGas(c.e0, c.kel, c);
  json.Key("constants").BeginObject();
  json.Key("ag").Value(c.ag).Key("jg").Value(c.jg).Key("rho_g").Value(c.rho_g).Key("l_a").Value(c.l_a);
  json.Key("alpha0_g").Value(c.alpha0_g).Key("kel").Value(c.kel).Key("nfac").Value(c.nfac);
  json.Key("emin_g").Value(c.emin_g).Key("emin_b").Value(c.emin_b).Key("bin_r").Value(c.bin_r);
  json.Key("mean_free_path_e0").Value(paths.Total()).Key("elastic_mean_free_path_e0").Value(paths.elastic);
  json.Key("inelastic_mean_free_path_e0").Value(paths.inelastic);
  json.EndObject();
  json.EndObject();

  json.Key("geometry").BeginObject();
  json.Key("width").Value(g.width).Key("height").Value(g.height).Key("x_beam").Value(g.x_beam);
  json.Key("y_aperture").Value(g.y_aperture).Key("y_specimen").Value(g.y_specimen);
  json.Key("scale_gas").Value(g.scale_gas).Key("y_bulk_top").Value(g.y_bulk_top);
  json.Key("y_bulk_bottom").Value(g.y_bulk_bottom).Key("bulk_depth").Value(o.run.bulk_depth);
  json.EndObject();

  json.Key("tally").BeginObject();
  json.Key("done").Value(t.done).Key("bse_at_aperture").Value(t.bse_at_aperture);
  json.Key("interrupted").Bool(o.result.interrupted);
  json.Key("profile_coarse").Array(t.profile_coarse);
  json.Key("profile_fine").Array(t.profile_fine);
  json.Key("pos_bins").Array(t.pos_bins);
  json.Key("neg_bins").Array(t.neg_bins);
  json.Key("energy_bins").Array(t.energy_bins);
  json.EndObject();

  json.Key("lines").Array(ResultLines(o));
  json.EndObject();
  return json.Text();
}

std::string GasCsv(const GasOutcome& o) {
  const vapormc::GasTally& t = o.run.tally;
  std::string csv = kBinsCsvHeader;
  AppendBinRows(csv, "profile_coarse", t.profile_coarse);
  AppendBinRows(csv, "profile_fine", t.profile_fine);
  AppendSpatialRows(csv, t.pos_bins, t.neg_bins);
  AppendBinRows(csv, "energy", t.energy_bins);
  return csv;
}

int GasCommand(const GasOptions& options) {
  const GasOutcome outcome = RunGas(options);
  if (outcome.result.interrupted)
    std::cerr << "mcsim gas: interrupted after " << outcome.run.tally.done << " primaries\n";
  bool ok = true;
  if (options.json_path != "-" && options.csv_path != "-")
    std::cout << GasResultText(outcome) << "seed = " << outcome.seed << '\n' << std::flush;
  if (!options.json_path.empty()) ok = WriteOutput("gas", options.json_path, GasJson(outcome)) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput("gas", options.csv_path, GasCsv(outcome)) && ok;
  return ok ? 0 : 1;
}

}  // namespace mcsim
