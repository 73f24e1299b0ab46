#include "batch/depth_command.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <span>

#include "batch/command_output.h"
#include "batch/depth_data_directory.h"
#include "batch/json_writer.h"
#include "batch/progress_bar.h"
#include "depthdist/engine/depth_curves.h"
#include "depthdist/engine/result_lines.h"
#include "physics/text_number.h"
#include "physics/run_seed.h"

namespace mcsim {
namespace {

using depthmc::DepthRunStatus;
using depthmc::XrayLine;

struct BatchObserver {
  ProgressBar& progress;
  long total;

  bool PollEscape() { return InterruptKey::Pressed(); }
  void DataRead() {}
  void Geometry(const depthmc::DepthGeometry&) {}
  void LineStart(XrayLine, std::int32_t) {}
  void PhotonDot(XrayLine, double, double) {}
  void TrajectoryDone(std::int32_t done, std::int32_t) { progress.Update(done, total); }
  void LineEnd(XrayLine, const depthmc::DepthBins&) {}
  void Interrupted() {}
  void RunEnd(const depthmc::DepthRun&) {}
};

std::string FileError(const std::filesystem::path& directory, const xraydata::FileFailure& failure) {
  return "mcsim depth: no usable " + std::string(xraydata::FileName(failure.file)) + " in " + directory.string() +
         "\n" + std::string(xraydata::DepthmcMissingFileMessage(failure.file));
}

// Trajectories the run will have when nothing stops it, for the progress bar.
long PlannedTotal(const DepthOptions& options, const DepthOutcome& o) {
  const depthmc::LineRecords lines = depthmc::PlanLines(static_cast<int>(o.specimen.z), o.params.e0, o.data);
  long total = 0;
  for (int l = 0; l < depthmc::kLineCount; ++l)
    if (lines[l].considered && lines[l].ec != depthmc::EDGE_NOT_EXCITED)
      total += depthmc::PlannedCount(static_cast<XrayLine>(l), options.params.n);
  return total;
}

struct LineCurves {
  std::optional<depthmc::DepthBins> phi, f_chi;
};

LineCurves CurvesOf(const DepthOutcome& o, int line) {
  const depthmc::DepthBins v = depthmc::CurveData(o.run.lines[line].stored);
  return {depthmc::PhiRhoZValues(v),
          depthmc::FChiValues(v, o.run.lines[line].line_energy, o.specimen.z, o.specimen.density,
                              o.params.takeoff, o.run.constants.step_um)};
}

std::array<std::string, 4> ResultLines(const DepthOutcome& o) {
  return {depthmc::HeaderLine(o.specimen, o.params, o.status != DepthRunStatus::kInterrupted),
          depthmc::BsCoefficientLine(o.run), depthmc::RangeText(o.run.constants.step_um),
          depthmc::TakeoffAngleText(o.params.takeoff_text)};
}

std::string_view StatusName(DepthRunStatus status) {
  return status == DepthRunStatus::kInterrupted ? "interrupted" : "completed";
}

// The shortest text that reads back as exactly `v`.
std::string ShortestText(double v) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

}  // namespace

DepthRunResult RunDepth(const DepthOptions& options) {
  const std::filesystem::path directory = DepthDataDirectory(options.data_dir);
  DepthOutcome o;
  o.params = options.params;
  o.width = options.width;
  o.height = options.height;
  o.specimen = depthmc::DefaultDepthSpecimen();
  if (options.element) {
    const xraydata::SpecimenLookup lookup = xraydata::LookupSpecimenName(directory, *options.element);
    if (lookup.failure) return {std::nullopt, FileError(directory, *lookup.failure)};
    o.specimen = lookup.specimen;
  }
  if (options.rho_text) {
    o.specimen.density_text = *options.rho_text;
    o.specimen.density = mcphysics::Atof(*options.rho_text);
  }
  const xraydata::EdgeAndLineLookup read =
      xraydata::ReadEdgeAndLineData(directory, static_cast<int>(o.specimen.z));
  if (read.failure) return {std::nullopt, FileError(directory, *read.failure)};
  o.data = *read.data;

  o.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  ProgressBar progress(stderr);
  BatchObserver observer{progress, PlannedTotal(options, o)};
  const InterruptKey interrupt_key;
  o.status = depthmc::RunDepthSimulation(depthmc::InputOf(o.specimen, o.params), o.data, o.width, o.height, o.seed,
                                         o.run, observer);
  if (o.status == DepthRunStatus::kNotExcitable)
    return {std::nullopt, "mcsim depth: " + std::string(depthmc::kCannotExciteMessage)};
  return {std::move(o), {}};
}

std::string DepthResultText(const DepthOutcome& o) {
  std::string text;
  for (const std::string& line : ResultLines(o)) text += line + '\n';
  return text;
}

std::string DepthJson(const DepthOutcome& o) {
  const depthmc::DepthRun& run = o.run;
  const depthmc::DepthConstants& c = run.constants;
  JsonWriter json;
  json.BeginObject();
  json.Key("seed").Value(o.seed);

  json.Key("params").BeginObject();
  json.Key("eo").Value(o.params.e0);
  json.Key("name").Value(o.specimen.name).Key("z").Value(o.specimen.z);
  json.Key("a").Value(o.specimen.atomic_weight).Key("rho").Value(o.specimen.density);
  json.Key("tilt").Value(o.params.tilt).Key("traj").Value(o.params.n);
  json.Key("takeoff").Value(o.params.takeoff);
  json.Key("bars").Value(o.params.show_phi_bars == 0 ? "yes" : "no");
  json.EndObject();

  json.Key("geometry").BeginObject();
  json.Key("width").Value(o.width).Key("height").Value(o.height);
  json.Key("x0").Value(run.geometry.x0).Key("y0").Value(run.geometry.y0);
  json.Key("scale").Value(run.geometry.scale);
  json.Key("step_um").Value(c.step_um).Key("range_um").Value(c.range_um);
  json.EndObject();

  json.Key("tally").BeginObject();
  json.Key("status").Value(StatusName(o.status));
  json.Key("done").Value(run.done).Key("planned_sum").Value(run.planned_sum);
  json.Key("backscattered").Value(run.backscattered);
  json.Key("j").Value(c.j).Key("eta").Value(c.eta).Key("a").Value(c.a);
  json.Key("range_g_cm2").Value(c.range).Key("mass_step").Value(c.mass_step);
  json.Key("energies").Array(run.energies);
  json.Key("range").Value(depthmc::RangeText(c.step_um));
  const std::array<double, depthmc::kLineCount> edges = {o.data.k_edge, o.data.l_edge, o.data.m_edge};
  json.Key("xray_lines").BeginArray();
  for (int l = 0; l < depthmc::kLineCount; ++l) {
    const depthmc::LineRecord& line = run.lines[l];
    if (!line.considered) continue;
    const LineCurves curves = CurvesOf(o, l);
    json.BeginObject();
    json.Key("line").Value(depthmc::LineName(static_cast<XrayLine>(l)));
    json.Key("edge_kev").Value(edges[l]).Key("line_kev").Value(line.line_energy);
    json.Key("excited").Bool(line.ec != depthmc::EDGE_NOT_EXCITED);
    json.Key("planned").Value(line.planned).Key("done").Value(line.done);
    json.Key("bins").Array(line.stored);
    // An empty array where the graph draws no curve.
    json.Key("phi_rho_z").Array(curves.phi ? std::span<const double>(*curves.phi) : std::span<const double>());
    json.Key("f_chi").Array(curves.f_chi ? std::span<const double>(*curves.f_chi) : std::span<const double>());
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();

  json.Key("lines").Array(ResultLines(o));
  json.EndObject();
  return json.Text();
}

std::string DepthCsv(const DepthOutcome& o) {
  std::string csv = "line,bin,depth_um,stored,phi_rho_z,f_chi\n";
  for (int l = 0; l < depthmc::kLineCount; ++l) {
    const depthmc::LineRecord& line = o.run.lines[l];
    if (!line.considered) continue;
    const LineCurves curves = CurvesOf(o, l);
    auto cell = [](const std::optional<depthmc::DepthBins>& values, int i) {
      return values ? ShortestText((*values)[i]) : std::string();
    };
    for (int i = 0; i < depthmc::kBins; ++i) {
      csv += std::string(depthmc::LineName(static_cast<XrayLine>(l))) + ',' + std::to_string(i) + ',' +
             ShortestText(i * o.run.constants.step_um) + ',' + ShortestText(line.stored[i]) +
             ',' + cell(curves.phi, i) + ',' + cell(curves.f_chi, i) + '\n';
    }
  }
  return csv;
}

int DepthCommand(const DepthOptions& options) {
  const DepthRunResult result = RunDepth(options);
  if (!result.outcome) {
    std::cerr << result.error << '\n';
    return 1;
  }
  const DepthOutcome& outcome = *result.outcome;
  if (outcome.status == DepthRunStatus::kInterrupted)
    std::cerr << "mcsim depth: interrupted after " << outcome.run.done << " trajectories\n";
  bool ok = true;
  if (options.json_path != "-" && options.csv_path != "-")
    std::cout << DepthResultText(outcome) << "seed = " << outcome.seed << '\n' << std::flush;
  if (!options.json_path.empty()) ok = WriteOutput("depth", options.json_path, DepthJson(outcome)) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput("depth", options.csv_path, DepthCsv(outcome)) && ok;
  return ok ? 0 : 1;
}

}  // namespace mcsim
