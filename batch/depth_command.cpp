/*
 * Runs one X-ray depth simulation from a command's options, or one for each point of a sweep, and
 * turns the outcome into result lines, JSON, CSV and a picture. RunDepth fills a DepthOutcome in a
 * fixed order: specimen and data, agreement among the ranks, seed, then the simulation, which
 * calls back into BatchObserver for progress, Ctrl-C and drawing. The output functions read only
 * that outcome and derive the curves from its stored bins. DepthCommand hands them to FinishRun as
 * callbacks, while DepthPoint gives a sweep the JSON document alone.
 */
#include "batch/depth_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <span>

#include "batch/command_output.h"
#include "batch/json_text.h"
#include "batch/plot_output.h"
#include "batch/ranked_start.h"
#include "batch/run_generator.h"
#include "batch/sweep_run.h"
#include "batch/uncertainty.h"
#include "batch/watched_run.h"
#include "depthdist/engine/depth_curves.h"
#include "depthdist/engine/result_lines.h"
#include "physics/run_seed.h"
#include "physics/text_number.h"
#include "depthdist/plots/depth_run_picture.h"
#include "depthdist/plots/phi_chi_graphs.h"
#include "shell/records/data_file_path.h"

namespace mcsim {
namespace {

using depthmc::DepthRunStatus;
using depthmc::XrayLine;

// Progress, Ctrl-C as the Escape key, and the window's picture of the run
// on `client` when one is asked for.
struct BatchObserver {
  // Held by reference, so the caller's progress object must outlive the run.
  const RunProgress& progress;
  long total;
  // Set together with `picture`: the callbacks test `picture` alone and then dereference both.
  platform::Surface* client = nullptr;
  depthmc::DepthRunPicture* picture = nullptr;
  std::string header{}, interrupted_header{};

  // The flag is one for the whole process, so a single press is seen by every run going on at the
  // time.
  bool PollEscape() { return InterruptKey::Pressed(); }
  void DataRead() {
    if (picture) picture->DataRead(*client, header);
  }
  void Geometry(const depthmc::DepthGeometry& g) {
    if (picture) picture->Geometry(*client, g);
  }
  void LineStart(XrayLine line, std::int64_t) {
    if (picture) picture->LineStart(*client, line);
  }
  void PhotonDot(XrayLine line, double y, double z) {
    if (picture) picture->PhotonDot(*client, line, y, z);
  }
  void TrajectoryDone(std::int64_t done, std::int64_t planned_sum) {
    // Progress is measured against `total`, the plan for all lines worked out before the run;
    // `planned_sum` goes to the picture only.
    Report(progress, done, total);
    if (picture) picture->TrajectoryDone(*client, done, planned_sum);
  }
  void LineEnd(XrayLine line, const depthmc::DepthBins& bins) {
    if (picture) picture->LineEnd(*client, line, bins);
  }
  void Interrupted() {
    if (picture) picture->Interrupted(*client, interrupted_header);
  }
  void RunEnd(const depthmc::DepthRun&) {
    if (picture) picture->RunEnd(*client);
  }
};

std::string FileError(const std::filesystem::path& directory, const xraydata::FileFailure& failure) {
  return "mcsim depth: no usable " + std::string(xraydata::FileName(failure.file)) + " in " + directory.string() +
         "\n" + std::string(xraydata::DepthmcMissingFileMessage(failure.file));
}

// Trajectories the run will have when nothing stops it, for the progress bar.
long PlannedTotal(const DepthOptions& options, const DepthOutcome& o) {
  // The lines are planned here ahead of the simulation just to be counted. A line that is not
  // considered, or whose edge the beam cannot excite, adds nothing, so the total is 0 when no line
  // can be excited.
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

// Both curves start from the values CurveData makes of the stored bins; the run itself stays
// unchanged. Either curve may be absent, which the JSON shows as an empty array and the CSV as
// empty cells.
LineCurves CurvesOf(const DepthOutcome& o, int line) {
  const depthmc::DepthBins v = depthmc::CurveData(o.run.lines[line].stored);
  return {depthmc::PhiRhoZValues(v),
          depthmc::FChiValues(v, o.run.lines[line].line_energy, o.specimen.z, o.specimen.density,
                              o.params.takeoff, o.run.constants.step_um)};
}

// The same four lines serve the printed text and the JSON's "lines". The header's last argument is
// false for an interrupted run.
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
  // The longest shortest form of a double, such as -2.2250738585072014e-308, has 24 characters, so
  // 32 are enough. to_chars writes no terminator, which is why the string is built from the start
  // and end pointers.
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

// The directory given by --data, or else the first place holding all nine
// X-ray data files.
std::filesystem::path DataDirectory(std::string_view option) {
  // A directory the user names is taken as it is; a file it lacks comes to light when the data is
  // read.
  if (!option.empty()) return std::filesystem::path(option);
  std::array<std::string_view, xraydata::kAllXrayFiles.size()> names;
  std::transform(xraydata::kAllXrayFiles.begin(), xraydata::kAllXrayFiles.end(), names.begin(), xraydata::FileName);
  return mcshell::DataDirectoryHolding(names);
}

// The phi(rho z) and f(chi) curves, as the window draws them from the run.
void DrawDepthView(const DepthOutcome& o, std::string_view view, platform::Surface& client) {
  // Any other view name leaves the client area untouched.
  if (view != kCurvesView) return;
  const std::string header = depthmc::HeaderLine(o.specimen, o.params);
  const mcphysics::Material specimen = depthmc::InputOf(o.specimen, o.params).specimen;
  depthmc::DrawPhiChiGraphs(client, {o.run, specimen, header, o.params.takeoff_text, o.params.takeoff});
}

// Reads the specimen and its X-ray data into `o`; the message of a data
// file that could not be used, or empty.
std::string ReadSpecimenAndData(const DepthOptions& options, DepthOutcome& o) {
  const std::filesystem::path directory = DataDirectory(options.data_dir);
  o.specimen = depthmc::DefaultDepthSpecimen();
  // A named element replaces the whole default specimen, density included.
  if (options.element) {
    const xraydata::SpecimenLookup lookup = xraydata::LookupSpecimenName(directory, *options.element);
    if (lookup.failure) return FileError(directory, *lookup.failure);
    o.specimen = lookup.specimen;
  }
  // This has to follow the element lookup, which would otherwise overwrite the density given. The
  // text as typed and its number are set together so that they agree.
  if (options.rho_text) {
    o.specimen.density_text = *options.rho_text;
    o.specimen.density = mcphysics::Atof(*options.rho_text);
  }
  // Read last, since the atomic number that selects the data is known only once the specimen is
  // settled.
  const xraydata::EdgeAndLineLookup read =
      xraydata::ReadEdgeAndLineData(directory, static_cast<int>(o.specimen.z));
  if (read.failure) return FileError(directory, *read.failure);
  o.data = *read.data;
  return {};
}

// The values read from the data files, as bytes, for the ranks to compare.
std::string DataValues(const DepthOutcome& o) {
  // The bytes are compared as they stand, so ranks agree only when each value matches bit for bit.
  // Nine doubles of 8 bytes give 72 bytes after the name and its closing zero byte, which keeps
  // the name apart from the numbers.
  const double numbers[] = {o.specimen.z,      o.specimen.atomic_weight, o.specimen.density, o.data.k_edge,
                            o.data.l_edge,     o.data.m_edge,            o.data.k_line,      o.data.l_line,
                            o.data.m_line};
  return o.specimen.name + '\0' + std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
}

}  // namespace

DepthRunResult RunDepth(const DepthOptions& options, const RunProgress& progress, platform::Surface* picture) {
  DepthOutcome o;
  o.params = options.params;
  o.width = options.width;
  o.height = options.height;
  // Over ranks, each reads its own data directory; one that fails stops them all.
  if (const std::optional<std::string> failure = AgreeReady(options.ranks, "depth", ReadSpecimenAndData(options, o)))
    return {std::nullopt, *failure};
  // Compared only once every rank has read its files. Ranks with different values would simulate
  // different specimens, and their merged tallies would describe neither.
  if (const std::optional<std::string> differs = AgreeSameData(options.ranks, "depth", DataValues(o)))
    return {std::nullopt, *differs};

  // The seed is kept in the outcome even when it comes from the clock, so the outputs can report
  // it and the run can be repeated.
  o.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  const depthmc::DepthRunInput input = depthmc::InputOf(o.specimen, o.params);
  // Made after the data is read, because the planned total depends on the specimen and its edges.
  BatchObserver observer{progress, PlannedTotal(options, o)};
  // Declared outside the `if` so that the picture the observer points to lives until the
  // simulation has ended.
  std::optional<depthmc::DepthRunPicture> drawing;
  if (picture) {
    drawing.emplace(o.run, input.tilt, o.params.show_phi_bars);
    observer.client = picture;
    observer.picture = &*drawing;
    // Both headers are prepared now, because whether the run is interrupted is known only while it
    // is drawing.
    observer.header = depthmc::HeaderLine(o.specimen, o.params);
    observer.interrupted_header = depthmc::HeaderLine(o.specimen, o.params, false);
  }
  o.status = depthmc::RunDepthSimulation(input, o.data, o.width, o.height, o.seed, o.run, observer,
                                         GeneratorOf(options));
  // Only a beam that excites no line makes the run an error. An interrupted run goes on as an
  // outcome with the tallies it reached.
  if (o.status == DepthRunStatus::kNotExcitable)
    return {std::nullopt, "mcsim depth: " + std::string(depthmc::kCannotExciteMessage)};
  return {std::move(o), {}};
}

std::string DepthResultText(const DepthOutcome& o) {
  std::string text;
  for (const std::string& line : ResultLines(o)) text += line + '\n';
  return text;
}

Json DepthDocument(const DepthOutcome& o) {
  const depthmc::DepthRun& run = o.run;
  const depthmc::DepthConstants& c = run.constants;
  Json json;
  json["seed"] = o.seed;

  // These are the values the run used, after the element lookup and the density option.
  // `show_phi_bars` holds 0 for yes, hence the turned test for "bars".
  json["params"] = {{"eo", o.params.e0},
                    {"name", o.specimen.name},
                    {"z", o.specimen.z},
                    {"a", o.specimen.atomic_weight},
                    {"rho", o.specimen.density},
                    {"tilt", o.params.tilt},
                    {"traj", o.params.n},
                    {"takeoff", o.params.takeoff},
                    {"bars", o.params.show_phi_bars == 0 ? "yes" : "no"}};

  json["geometry"] = {{"width", o.width},
                      {"height", o.height},
                      {"x0", run.geometry.x0},
                      {"y0", run.geometry.y0},
                      {"scale", run.geometry.scale},
                      {"step_um", c.step_um},
                      {"range_um", c.range_um}};

  // Indexed by the same `l` as the run's lines, so the order must stay K, L, M. They are the edges
  // as read, including those above the beam energy.
  const std::array<double, depthmc::kLineCount> edges = {o.data.k_edge, o.data.l_edge, o.data.m_edge};
  Json lines = Json::array();
  for (int l = 0; l < depthmc::kLineCount; ++l) {
    const depthmc::LineRecord& line = run.lines[l];
    // A line that is not considered is left out, while one considered but not excited stays with
    // "excited" false. Readers should therefore find a line by its name and not by its place in
    // the array.
    if (!line.considered) continue;
    const LineCurves curves = CurvesOf(o, l);
    // An empty array where the graph draws no curve.
    const auto values = [](const std::optional<depthmc::DepthBins>& curve) {
      return curve ? Json(*curve) : Json::array();
    };
    lines.push_back({{"line", depthmc::LineName(static_cast<XrayLine>(l))},
                     {"edge_kev", edges[l]},
                     {"line_kev", line.line_energy},
                     {"excited", line.ec != depthmc::EDGE_NOT_EXCITED},
                     {"planned", line.planned},
                     {"done", line.done},
                     {"bins", line.stored},
                     {"phi_rho_z", values(curves.phi)},
                     {"f_chi", values(curves.f_chi)}});
  }
  // "done" counts the trajectories actually run, and the backscatter fraction is taken over it, so
  // an interrupted run is not measured against its plan. The "a" here is one of the run's
  // constants, not the atomic weight given under "params".
  json["tally"] = {{"status", StatusName(o.status)},
                   {"done", run.done},
                   {"planned_sum", run.planned_sum},
                   {"backscattered", run.backscattered},
                   {"j", c.j},
                   {"eta", c.eta},
                   {"a", c.a},
                   {"range_g_cm2", c.range},
                   {"mass_step", c.mass_step},
                   {"energies", run.energies},
                   {"range", depthmc::RangeText(c.step_um)},
                   {"xray_lines", lines},
                   {"bs_coefficient", FractionWithError(run.backscattered, run.done)}};

  json["lines"] = ResultLines(o);
  return json;
}

std::string DepthJson(const DepthOutcome& outcome) { return JsonText(DepthDocument(outcome)); }

std::string DepthCsv(const DepthOutcome& o) {
  std::string csv = "line,bin,depth_um,stored,phi_rho_z,f_chi\n";
  for (int l = 0; l < depthmc::kLineCount; ++l) {
    const depthmc::LineRecord& line = o.run.lines[l];
    if (!line.considered) continue;
    const LineCurves curves = CurvesOf(o, l);
    // An absent curve gives an empty cell, so the columns after it keep their places.
    auto cell = [](const std::optional<depthmc::DepthBins>& values, int i) {
      return values ? ShortestText((*values)[i]) : std::string();
    };
    // A bin's depth is its index times the step: with a step of 0.5 um, bin 3 stands at 1.5.
    for (int i = 0; i < depthmc::kBins; ++i) {
      csv += std::string(depthmc::LineName(static_cast<XrayLine>(l))) + ',' + std::to_string(i) + ',' +
             ShortestText(i * o.run.constants.step_um) + ',' + ShortestText(line.stored[i]) +
             ',' + cell(curves.phi, i) + ',' + cell(curves.f_chi, i) + '\n';
    }
  }
  return csv;
}

// A point of a sweep: the run's JSON, or the message of a run that could
// not go (a data file, or a beam below every edge), without the
// "mcsim depth: " the sweep puts before it.
SweepPointResult DepthPoint(const DepthOptions& point) {
  // Runs without a progress report or a picture.
  const DepthRunResult result = RunDepth(point);
  if (!result.outcome) {
    // This must match the prefix RunDepth and FileError write: "mcsim depth: no usable ..."
    // becomes "no usable ...". A message that starts otherwise passes unchanged.
    constexpr std::string_view kPrefix = "mcsim depth: ";
    const std::string_view error(result.error);
    return {Json::object(), false, std::string(error.starts_with(kPrefix) ? error.substr(kPrefix.size()) : error)};
  }
  // An interrupted point still hands over its partial document, with the flag set to tell it from
  // a completed one.
  return {DepthDocument(*result.outcome), result.outcome->status == DepthRunStatus::kInterrupted, {}};
}

int DepthCommand(const DepthOptions& options) {
  // A sweep leaves here, before a picture surface is made. Its count is multiplied in 64 bits: N =
  // 300,000,000 gives 2,400,000,000, more than a 32-bit int holds.
  if (!options.sweep.empty()) {
    // The K line runs the most trajectories, 8 N.
    return SweepCommand("depth", options, DepthSweepParams(options), DepthPoint,
                        [](const DepthOptions& point) { return std::int64_t{8} * point.params.n; });
  }
  // Declared before the surface, so it is destroyed after it.
  const PictureSupport picture_support(options);
  // Empty when the run is not to be drawn; RunDepth then gets a null pointer and calls no drawing
  // code.
  std::optional<platform::Surface> picture = RunPictureSurface(options);
  const DepthRunResult result = WatchedRun(
      [&](const RunProgress& progress) { return RunDepth(options, progress, picture ? &*picture : nullptr); });
  if (!result.outcome) {
    // The error can be empty, and the command then ends with status 1 without printing a line of
    // its own.
    if (!result.error.empty()) std::cerr << result.error << '\n';
    return 1;
  }
  const DepthOutcome& outcome = *result.outcome;
  const std::string interruption = outcome.status == DepthRunStatus::kInterrupted
                                       ? "interrupted after " + std::to_string(outcome.run.done) + " trajectories"
                                       : "";
  // The callbacks refer to `outcome` inside `result`, which outlives this call. The JSON, the CSV
  // and the view are worked out only if FinishRun calls for them.
  return FinishRun("depth", options,
                   {interruption, DepthResultText(outcome), outcome.seed, [&] { return DepthJson(outcome); },
                    [&] { return DepthCsv(outcome); }, picture ? &*picture : nullptr,
                    [&](std::string_view view, platform::Surface& client) { DrawDepthView(outcome, view, client); }});
}

}  // namespace mcsim
