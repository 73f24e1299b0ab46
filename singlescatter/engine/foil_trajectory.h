// One electron through a bulk specimen or a foil: first flight, elastic
// collisions with continuous energy loss, and the end by backscatter through
// the surface, absorption, or exit through the bottom of the region (the
// foil's exit face, or the plotted depth of a bulk specimen).
//
// The first flight's lateral offset survives only as the pixel column
// x_origin; from there y measures the lateral distance from the first
// collision point, which is what the transmission tally bins.
#pragma once

#include <cmath>

#include "physics/collision.h"
#include "simcore/saturated_int.h"
#include "simcore/trajectory_sink.h"
#include "singlescatter/engine/foil_run.h"

namespace foilmc {

using simcore::OutOfPlotAnswer;
using simcore::Segment;
using simcore::TrajectoryOutcome;

// Whether a segment ending at (x2, y2) leaves the plot: sideways for either
// mode, and below the plotted depth only for a bulk specimen, whose region
// ends where the plot does.
inline bool OutsidePlot(const FoilRun& run, int x2, int y2) {
  const FoilPlotGeometry& g = run.geometry;
  return x2 > g.width - 10 || x2 < 10 || (run.bulk_mode && y2 > g.y_bottom - 10);
}

// Where a first flight ends: through the bottom of the region (counted
// here), or at the first collision, depth z, in the column x_origin.
struct FoilFirstFlight {
  bool transmitted = false;
  double z = 0;
  int x_origin = 0;
};

// The first flight, straight along the beam with no scattering and no energy
// loss, its length drawn from ln_u, a uniform's ln.
template <simcore::TrajectorySink Sink>
FoilFirstFlight RunFoilFirstFlight(FoilRun& run, double ln_u, Sink& sink) {
  const FoilPlotGeometry& g = run.geometry;
  const double zs = -run.first_flight_path * ln_u * run.cos_t;
  if (zs > run.region_depth) {
    TallyFirstFlightExits(run);
    const int y_end = g.y_bottom + 2;
    const int x_end = g.x_beam + static_cast<int>(std::trunc((y_end - g.y_surface) * run.sin_t / run.cos_t));
    sink.DrawSegment({g.x_beam, g.y_surface, x_end, y_end, 255});
    return {.transmitted = true};
  }
  const int x_origin = g.x_beam + static_cast<int>(std::trunc(zs * g.scale_y * run.sin_t / run.cos_t));
  sink.DrawSegment({g.x_beam, g.y_surface, x_origin, g.y_surface + simcore::FloorToInt(zs * g.scale_y), 255});
  return {false, zs, x_origin};
}

// The random numbers come from `random`: the run's table, or a trajectory's
// mcphysics::CounterRandom (see physics/collision.h).
template <class Random, simcore::TrajectorySink Sink>
TrajectoryOutcome RunSingleScatteringTrajectory(FoilRun& run, Random& random, Sink& sink) {
  using mcphysics::Direction;
  const FoilPlotGeometry& g = run.geometry;
  auto floor_px = [](double v) { return simcore::FloorToInt(v); };

  const FoilFirstFlight first = RunFoilFirstFlight(run, mcphysics::FirstFlightLogUniform(random), sink);
  if (first.transmitted) return TrajectoryOutcome::kTransmitted;
  const int x_origin = first.x_origin;
  double e = run.e0;
  Direction dir{0, run.sin_t, run.cos_t};
  double x = 0, y = 0, z = first.z;
  // Each step starts where the last one ended: its first pixel is the last
  // step's end pixel, the same expression of the same numbers.
  int x1 = x_origin + floor_px(y * g.scale_x);
  int y1 = g.y_surface + floor_px(z * g.scale_y);

  for (;;) {
    run.escape_pressed = sink.PollEscape();
    const int pen = static_cast<int>(mcphysics::PenRed(e, run.e0, run.emin));
    const mcphysics::LaneCollision step = mcphysics::Collide(run.material, run.powers, random, e, dir, x, y, z);
    const Direction turned = step.dir;
    const double zn = step.z;
    const int x2 = x_origin + floor_px(step.y * g.scale_x);

    if (zn <= 0) {
      // Binned with the energy it had before this step.
      TallyFoilBackscatter(run, x2, x_origin, e);
      sink.DrawSegment({x1, y1, x2, g.y_surface - 2, pen});
      return TrajectoryOutcome::kBackscattered;
    }
    if (zn >= run.region_depth) {
      TallyRegionExit(run, x, y, z, turned);
      const double y_b = y + (run.region_depth - z) * turned.cy / turned.cz;
      sink.DrawSegment({x1, y1, x_origin + floor_px(y_b * g.scale_x), g.y_bottom + 2, pen});
      return TrajectoryOutcome::kTransmitted;
    }

    const int y2 = g.y_surface + floor_px(zn * g.scale_y);
    if (run.scale_check && OutsidePlot(run, x2, y2) && sink.OutOfPlot() == OutOfPlotAnswer::kAbandon)
      return TrajectoryOutcome::kAbandoned;
    sink.DrawSegment({x1, y1, x2, y2, pen});
    x1 = x2;
    y1 = y2;
    dir = turned;
    x = step.x;
    y = step.y;
    z = zn;
    e = step.e;
    if (!(e > run.emin)) {
      ++run.tally.done;
      return TrajectoryOutcome::kAbsorbed;
    }
  }
}

// A trajectory on the run's own table.
template <simcore::TrajectorySink Sink>
TrajectoryOutcome RunSingleScatteringTrajectory(FoilRun& run, Sink& sink) {
  return RunSingleScatteringTrajectory(run, run.random, sink);
}

}  // namespace foilmc
