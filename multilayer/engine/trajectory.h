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
#include "physics/material.h"
#include "physics/scattering.h"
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

// The sink is asked, while run.scale_check is set, before drawing a segment
// that ends inside a layer but within 10 pixels of the plot's edges or beyond.
// The random numbers come from `random`: the run's table, or a trajectory's
// mcphysics::CounterRandom.
template <class Random, simcore::TrajectorySink Sink>
TrajectoryOutcome RunTrajectory(LayerRun& run, Random& random, Sink& sink) {
  using mcphysics::Direction;
  const PlotGeometry& g = run.geometry;
  auto floor_px = [](double v) { return simcore::FloorToInt(v); };

  int layer = 0;
  double e = run.e0;
  Direction dir{0, run.sin_t, run.cos_t};
  double x = 0, y = 0, z = 0;
  bool from_below = false;
  int x_origin = g.x_beam;
  double red = 255;

  // First flight: no scattering and no energy loss until the first collision.
  for (;;) {
    const double s = -run.first_flight_path[layer] * random.NextFirstFlightLogUniform();
    const double zs = s * dir.cz;
    if (run.thick[layer] <= zs) {
      const int dx = static_cast<int>(std::trunc((g.bottom_y[layer] - g.top_y[layer]) * dir.cy / dir.cz));
      sink.DrawSegment({x_origin, g.top_y[layer], x_origin + dx, g.bottom_y[layer], static_cast<int>(red)});
      x_origin += dx;
      if (layer == run.ln) {
        ++run.tally.done;
        return TrajectoryOutcome::kTransmitted;
      }
      ++layer;
      continue;
    }
    const int dx = static_cast<int>(std::trunc(zs * g.scale_y * dir.cy / dir.cz));
    sink.DrawSegment({x_origin, g.top_y[layer], x_origin + dx, g.top_y[layer] + floor_px(zs * g.scale_y),
                      static_cast<int>(red)});
    x_origin += dx;
    z = zs;
    break;
  }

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
    const mcphysics::MaterialConstants& m = run.layers[layer];
    red = mcphysics::PenRed(e, run.e0, run.emin);
    const auto r = random.NextCollisionTriple();
    const double s = -mcphysics::MeanFreePath(e, m) * r.ln_r1;
    const mcphysics::ScatteringAngle angle =
        mcphysics::ScreenedScatteringAngleOfPower(m.alpha0, e, run.powers[layer].Of(r), r.r2);
    const Direction turned = mcphysics::TurnDirection(dir, angle, r.cos_phi, r.sin_phi);
    const double xn = x + s * turned.cx;
    const double yn = y + s * turned.cy;
    const double zn = z + s * turned.cz;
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
    e -= mcphysics::StoppingPower(e, m) * s * m.material.rho * 1e-8;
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
