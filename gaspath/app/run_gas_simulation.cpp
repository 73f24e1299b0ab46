#include "gaspath/app/run_gas_simulation.h"

#include <cmath>
#include <string>

#include "gaspath/app/gas_markers.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/engine/gas_result_lines.h"
#include "gaspath/engine/gas_simulation.h"
#include "physics/run_seed.h"
#include "shell/frame/drawing_batch.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
#include "shell/platform/key_poll.h"
#include "shell/platform/surface.h"

namespace vapormc {
namespace {

using platform::kBlack;
using platform::kWhite;

constexpr platform::Point kHeaderAt{5, 30};
constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);
constexpr shell::RunStatusLayout kStatusLayout{.escape = {225, 25, true}, .progress = {150, 25}};

// The aperture plates, the specimen surface with its hatching and the
// incident beam.
void DrawColumn(platform::Surface& s, const GasPlotGeometry& g) {
  const int ya = g.y_aperture;
  for (const auto& [left, right] : {std::pair{g.x_beam - 20, g.x_beam - 3}, std::pair{g.x_beam + 3, g.x_beam + 20}})
    s.Rectangle({left, ya - 2, right + 1, ya + 1}, kBlack);
  const int ys = g.y_specimen + 2;
  s.Line({20, ys}, {g.width - 20, ys}, kBlack);
  for (const int x : {25, 28, 31}) s.Line({x, ys}, {x - 5, ys + 5}, kBlack);
  for (const int x : {g.width - 28, g.width - 25, g.width - 22}) s.Line({x, ys}, {x - 5, ys + 5}, kBlack);
  s.Line({g.x_beam, ya - 10}, {g.x_beam, ya}, kRed);
}

// Draws the run in the window as the engine reports it.
class PlotObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, VaporMcState& state)
      : frame_(frame), state_(state), status_(frame, kStatusLayout) {}

  void RunStarted(const GasRun& run) {
    platform::Window& window = frame_.window();
    frame_.BeginPlot();
    frame_.repaint_suppressed = false;
    for (const int id : {kBeamProfileCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, true);
    window.DrawMenuBar();
    const GasPlotGeometry& g = run.geometry;
    auto dc = window.GetDC();
    platform::Surface& s = dc.surface();
    s.TextOut(kHeaderAt, GasHeaderLine(state_.params), kBlack);
    status_.DrawEscapeText(s, shell::kStatusBlue);
    DrawColumn(s, g);
    DrawSpecimenLabel(s, g, state_.params.specimen, state_.params.specimen.from_library);
    status_.DrawProgress(s, run.tally.done, state_.params.run.n, kBlack);
    DrawGasMarker(s, g.scale_gas, g.y_specimen);
    status_.wait_cursor.Show();
  }

  void DrawSegment(const simcore::Segment& segment) { shell::AddSegment(segments_, segment); }

  // The engine looks at the last poll of a primary only; a press seen at an
  // earlier collision of the same primary would be lost, so it is held.
  bool PollEscape() {
    escape_seen_ = escape_seen_ || platform::PollEscape() != 0;
    return escape_seen_;
  }

  void DrawSpecimenMarker(double scale_b) {
    segments_.Draw();
    auto dc = frame_.window().GetDC();
    vapormc::DrawSpecimenMarker(dc.surface(), scale_b, state_.run.geometry.y_specimen);
  }

  // The segments and the progress text are two drawings, so the window
  // repaints the two places they changed rather than everything between.
  void PrimaryFinished(const GasRun& run) {
    segments_.Draw();
    auto dc = frame_.window().GetDC();
    status_.UpdateProgress(dc.surface(), run.tally.done, state_.params.run.n, run.escape_pressed);
  }

  shell::RunStatus& status() { return status_; }

 private:
  shell::SimulatorFrame& frame_;
  VaporMcState& state_;
  shell::RunStatus status_;
  bool escape_seen_ = false;
  // Drawn at the end of every primary and before the specimen marker.
  shell::DrawingBatch<platform::ColouredLine> segments_{frame_.window()};
};

}  // namespace

void DrawSpecimenLabel(platform::Surface& s, const GasPlotGeometry& g, const simcore::MaterialParams& specimen,
                       bool show_name) {
  const int x = g.width - 120;
  s.TextOut({g.width - 125, g.y_specimen + 10}, "Specimen :", kBlack);
  if (show_name) {
    s.TextOut({x, g.y_specimen + 30}, specimen.name.text.View(), kBlack);
    return;
  }
  s.TextOut({x, g.y_specimen + 30}, "Z=" + std::string(specimen.z_text.text.View()), kBlack);
  s.TextOut({x, g.y_specimen + 46}, "W=" + std::string(specimen.w_text.text.View()), kBlack);
  s.TextOut({x, g.y_specimen + 62}, "Rho=" + std::string(specimen.rho_text.text.View()), kBlack);
}

void ClearSideMargins(platform::Surface& s) {
  const int width = s.Width();
  for (int y = static_cast<int>(std::floor(s.Height() * 0.15)); y <= s.Height() - 3; ++y) {
    s.Line({0, y}, {19, y}, kWhite);
    s.Line({width - 19, y}, {width, y}, kWhite);
  }
}

void RunGasSimulation(shell::SimulatorFrame& frame, VaporMcState& state) {
  GasParameterStore& params = state.params;
  GasRunMemory& memory = state.memory;
  platform::Window& window = frame.window();
  if (frame.plot_exists && params.run.eo < memory.previous_e0 && params.run.f == memory.previous_f &&
      !shell::ChooseScale(window, frame.description().scale_controls, memory.same_scale)) {
    memory.same_scale = false;
    memory.shown_name = params.specimen.from_library;
    params.specimen.from_library = false;
    frame.repaint_suppressed = false;
    return;
  }

  const std::string header_as_typed = GasHeaderLine(params);
  const platform::Rect client = window.ClientRect();
  const std::uint16_t seed = state.fixed_seed ? *state.fixed_seed : mcphysics::ClockSeed();
  PlotObserver observer(frame, state);
  const SimulationResult result =
      RunGasPathSimulation(params, memory, client.Width(), client.Height(), seed, state.run, observer);

  {
    auto dc = window.GetDC();
    platform::Surface& s = dc.surface();
    if (result.interrupted) {
      s.TextOut(kHeaderAt, header_as_typed, kWhite);
      s.TextOut(kHeaderAt, GasHeaderLine(params), kBlack);
    }
    observer.status().DrawEscapeText(s, kWhite);
    ClearSideMargins(s);
    DrawSpecimenLabel(s, state.run.geometry, params.specimen, memory.shown_name);
    s.TextOut({5, s.Height() - 20}, BseAtApertureLine(state.run.tally, params.run.n), kBlack);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace vapormc
