#include "gaspath/app/run_gas_simulation.h"

#include <string>

#include "gaspath/app/vapormc_description.h"
#include "gaspath/engine/gas_result_lines.h"
#include "gaspath/engine/gas_simulation.h"
#include "physics/run_seed.h"
#include "shell/frame/drawing_batch.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
#include "shell/platform/key_poll.h"
#include "gaspath/plots/gas_markers.h"
#include "shell/plots/trajectory_segment.h"

namespace vapormc {
namespace {

// Draws the run in the window as the engine reports it.
class PlotObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, VaporMcState& state)
      : frame_(frame), state_(state), status_(frame, kRunStatusLayout) {}

  void RunStarted(const GasRun& run) {
    platform::Window& window = frame_.window();
    frame_.BeginPlot();
    frame_.repaint_suppressed = false;
    for (const int id : {kBeamProfileCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, true);
    window.DrawMenuBar();
    {
      auto dc = window.GetDC();
      DrawRunStart(dc.surface(), status_, state_.params, run);
    }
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
    DrawRunEnd(dc.surface(), observer.status(), header_as_typed, params, state.run, memory.shown_name,
               result.interrupted);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace vapormc
