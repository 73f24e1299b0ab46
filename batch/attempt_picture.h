// The window's picture of a run that may restart at a deeper scale (layer,
// foil), drawn on a client area in the window's order: each attempt on a
// white area, its segments, the progress text after each trajectory and
// the escape text around the restart question.
#pragma once

#include <functional>

#include "shell/plots/status_texts.h"
#include "shell/plots/trajectory_segment.h"
#include "simcore/trajectory_sink.h"

namespace mcsim {

template <class Run>
class AttemptPicture {
 public:
  // Draws an attempt's start on the white client area.
  using DrawStart = std::function<void(platform::Surface&, const shell::StatusTexts&, const Run&)>;

  // `trajectories` is the run's count as it starts.
  AttemptPicture(platform::Surface& client, const shell::RunStatusLayout& layout, long trajectories,
                 DrawStart draw_start)
      : client_(client), status_(layout), trajectories_(trajectories), draw_start_(std::move(draw_start)) {}

  platform::Surface& client() { return client_; }
  const shell::StatusTexts& status() const { return status_; }

  void AttemptStarted(const Run& run) {
    client_.Fill({0, 0, client_.Width(), client_.Height()}, platform::kWhite);
    draw_start_(client_, status_, run);
  }
  void DrawSegment(const simcore::Segment& segment) { shell::DrawTrajectorySegment(client_, segment); }
  void TrajectoryFinished(const Run& run) {
    status_.UpdateProgress(client_, run.tally.done, trajectories_, run.escape_pressed);
  }
  // The escape text goes while the question is asked, and comes back when
  // the answer is to draw on.
  void AskingRestart() { status_.DrawEscapeText(client_, platform::kWhite); }
  void RestartDeclined() { status_.DrawEscapeText(client_, shell::kStatusBlue); }

 private:
  platform::Surface& client_;
  shell::StatusTexts status_;
  long trajectories_;
  DrawStart draw_start_;
};

}  // namespace mcsim
