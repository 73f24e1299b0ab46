// One electron through the films and the substrate: first flight, elastic
// collisions with continuous energy loss, boundary crossings, and the end by
// backscatter through the surface, absorption or transmission through the
// bottom of the modelled region.
//
// The lateral position across layers is carried as a pixel column of the plot,
// so the segments and the spatial tally are in plot pixels.
#pragma once

#include <cmath>

#include "multilayer/engine/layer_run.h"
#include "physics/collision.h"
#include "simcore/bse_tally.h"
#include "simcore/saturated_int.h"
#include "simcore/trajectory_sink.h"

namespace layermc {

using simcore::OutOfPlotAnswer;
using simcore::Segment;
using simcore::TrajectoryOutcome;

enum class StepEnd { kInside, kUp, kDown };

// Where a step ends that reaches depth d below its layer's top: a step that
// ends exactly on a boundary crosses it.
inline StepEnd ClassifyStepEnd(double d, double thickness) {
  if (d <= 0) return StepEnd::kUp;
  if (d >= thickness) return StepEnd::kDown;
  return StepEnd::kInside;
}

// Where a first flight ends: transmitted through the bottom of the modelled
// region, or at its first collision at depth z in `layer`, in the column
// x_origin.
struct FirstFlight {
  bool transmitted = false;
  int layer = 0;
  double z = 0;
  int x_origin = 0;
};

// The first flight, straight along the beam with no energy loss, each layer's
// flight length drawn from next_log_uniform(), a uniform's ln.
template <class NextLogUniform, simcore::TrajectorySink Sink>
FirstFlight RunFirstFlight(const LayerRun& run, NextLogUniform next_log_uniform, Sink& sink) {
  const PlotGeometry& g = run.geometry;
  const double cy = run.sin_t, cz = run.cos_t;
  const int red = 255;
  FirstFlight f{false, 0, 0, g.x_beam};
  for (;;) {
    const int layer = f.layer;
    const double s = -run.first_flight_path[layer] * next_log_uniform();
    const double zs = s * cz;
    if (run.thick[layer] <= zs) {
      const int dx = static_cast<int>(std::trunc((g.bottom_y[layer] - g.top_y[layer]) * cy / cz));
      sink.DrawSegment({f.x_origin, g.top_y[layer], f.x_origin + dx, g.bottom_y[layer], red});
      f.x_origin += dx;
      if (layer == run.ln) {
        f.transmitted = true;
        return f;
      }
      ++f.layer;
      continue;
    }
    const int dx = static_cast<int>(std::trunc(zs * g.scale_y * cy / cz));
    sink.DrawSegment({f.x_origin, g.top_y[layer], f.x_origin + dx, g.top_y[layer] + simcore::FloorToInt(zs * g.scale_y),
                      red});
    f.x_origin += dx;
    f.z = zs;
    return f;
  }
}

// The sink is asked, while run.scale_check is set, before drawing a segment
// that ends inside a layer but within 10 pixels of the plot's edges or beyond.
// The random numbers come from `random`: the run's table, or a trajectory's
// mcphysics::CounterRandom.
template <class Random, simcore::TrajectorySink Sink>
TrajectoryOutcome RunTrajectory(LayerRun& run, Random& random, Sink& sink) {
  using mcphysics::Direction;
  const PlotGeometry& g = run.geometry;
  auto floor_px = [](double v) { return simcore::FloorToInt(v); };

  const FirstFlight first = RunFirstFlight(run, [&] { return mcphysics::FirstFlightLogUniform(random); }, sink);
  if (first.transmitted) {
    ++run.tally.done;
    return TrajectoryOutcome::kTransmitted;
  }
  int layer = first.layer;
  double e = run.e0;
  Direction dir{0, run.sin_t, run.cos_t};
  double x = 0, y = 0, z = first.z;
  bool from_below = false;
  int x_origin = first.x_origin;

  // Each step starts where the last one ended: its first pixel is the last
  // step's end pixel, the same expression of the same numbers, worked out
  // anew only where a step crosses into another layer.
  int x1 = 0, y1 = 0;
  auto start_pixels = [&] {
    x1 = x_origin + floor_px(y * g.scale_x);
    y1 = (from_below ? g.bottom_y[layer] : g.top_y[layer]) + floor_px(z * g.scale_y);
  };
  start_pixels();
  run.escape_pressed = sink.PollEscape();
  for (;;) {
    const double red = mcphysics::PenRed(e, run.e0, run.emin);
    const mcphysics::LaneCollision step =
        mcphysics::Collide(run.layers[layer], run.powers[layer], random, e, dir, x, y, z);
    const Direction turned = step.dir;
    const double xn = step.x;
    const double yn = step.y;
    const double zn = step.z;
    const double d = from_below ? run.thick[layer] + zn : zn;
    const int base = from_below ? g.bottom_y[layer] : g.top_y[layer];
    const int x2 = x_origin + floor_px(yn * g.scale_x);
    const int pen = static_cast<int>(red);

    switch (ClassifyStepEnd(d, run.thick[layer])) {
      case StepEnd::kUp:
        sink.DrawSegment({x1, y1, x2, g.top_y[layer], pen});
        dir = turned;
        x = y = z = 0;
        x_origin = x2;
        if (layer == 0) {
          simcore::TallyBackscatter(run.tally, {g.x_beam, g.width}, run.e0, x2, e);
          return TrajectoryOutcome::kBackscattered;
        }
        --layer;
        from_below = true;
        start_pixels();
        continue;
      case StepEnd::kDown:
        sink.DrawSegment({x1, y1, x2, g.bottom_y[layer], pen});
        dir = turned;
        x = y = z = 0;
        x_origin = x2;
        if (layer == run.ln) {
          ++run.tally.done;
          return TrajectoryOutcome::kTransmitted;
        }
        ++layer;
        from_below = false;
        start_pixels();
        continue;
      case StepEnd::kInside:
        break;
    }

    const int y2 = base + floor_px(zn * g.scale_y);
    if (run.scale_check && (x2 > g.width - 10 || x2 < 10 || y2 > g.bottom_y[run.ln] - 10) &&
        sink.OutOfPlot() == OutOfPlotAnswer::kAbandon) {
      return TrajectoryOutcome::kAbandoned;
    }
    sink.DrawSegment({x1, y1, x2, y2, pen});
    x1 = x2;
    y1 = y2;
    dir = turned;
    x = xn;
    y = yn;
    z = zn;
    e = step.e;
    if (e <= run.emin) {
      ++run.tally.done;
      return TrajectoryOutcome::kAbsorbed;
    }
    run.escape_pressed = sink.PollEscape();
  }
}

// A trajectory on the run's own table.
template <simcore::TrajectorySink Sink>
TrajectoryOutcome RunTrajectory(LayerRun& run, Sink& sink) {
  return RunTrajectory(run, run.random, sink);
}

}  // namespace layermc
