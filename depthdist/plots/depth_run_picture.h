// DEPTHMC's run picture as the engine reports the run: the header and the
// escape text when the data are read, the surface, the beam and the depth
// marker, each line's legend and photon dots in its colour, its depth bars
// when asked for, the progress text, and the coefficient line at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/xray_lines.h"
#include "shell/plots/status_texts.h"

namespace depthmc {

// The escape text and the progress text, measured from the bottom edge.
inline constexpr shell::RunStatusLayout kRunStatusLayout{.escape = {300, 25}, .progress = {150, 23}};

class DepthRunPicture {
 public:
  // `run` is the run the engine fills; `tilt` in degrees; `show_phi_bars`
  // as the parameter (0 draws each line's depth bars, 1 adds the depth bar
  // to the marker).
  DepthRunPicture(const DepthRun& run, double tilt, int show_phi_bars)
      : run_(run), tilt_(tilt), show_phi_bars_(show_phi_bars) {}

  const shell::StatusTexts& status() const { return status_; }

  // Each draws on the client-sized surface of the run.
  void DataRead(platform::Surface& surface, const std::string& header);
  void Geometry(platform::Surface& surface, const DepthGeometry& geometry);
  void LineStart(platform::Surface& surface, XrayLine line);
  void PhotonDot(platform::Surface& surface, XrayLine line, double y, double z);
  // The pixel PhotonDot sets, for a caller that draws the dots in batches.
  platform::ColouredPixel DotOf(XrayLine line, double y, double z) const;
  void TrajectoryDone(platform::Surface& surface, std::int64_t done, std::int64_t planned_sum);
  void LineEnd(platform::Surface& surface, XrayLine line, const DepthBins& bins);
  // The progress text erased and the header of DataRead replaced by
  // `header_now`.
  void Interrupted(platform::Surface& surface, const std::string& header_now);
  void RunEnd(platform::Surface& surface);

 private:
  void DrawProgress(platform::Surface& surface, long done, long planned_sum, platform::Colour colour);

  const DepthRun& run_;
  double tilt_;
  int show_phi_bars_;
  shell::StatusTexts status_{kRunStatusLayout};
  std::string header_;
  DepthGeometry geometry_;
  XrayLine line_ = XrayLine::kK;
  int lines_ended_ = 0;
  std::array<std::array<int, kBins>, 2> bar_ends_{};
  long progress_done_ = 0;
  long progress_total_ = 1;
};

}  // namespace depthmc
