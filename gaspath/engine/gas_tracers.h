// The three tracers of one primary: through the gas column down to the
// specimen, through the bulk specimen, and of a backscattered electron back
// up through the gas to the aperture plane. Each hands its segments to the
// sink the moment they are computed and passes its end state to the next in
// run.handover.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <optional>

#include "gaspath/engine/gas_physics.h"
#include "gaspath/engine/gas_random.h"
#include "gaspath/engine/gas_run.h"
#include "physics/lane_maths.h"
#include "physics/material.h"
#include "physics/scattering.h"
#include "simcore/trajectory_sink.h"

namespace vapormc {

using simcore::Segment;

template <class S>
concept GasSink = requires(S sink, const Segment& segment, double scale_b) {
  { sink.DrawSegment(segment) };
  // The interruption key: true when it is down or was pressed since the last
  // poll. Polled once per collision step of a primary in the gas.
  { sink.PollEscape() } -> std::same_as<bool>;
  // The first arrival of a primary at the specimen in a run, with the
  // specimen's pixels per angstrom for its scale marker.
  { sink.DrawSpecimenMarker(scale_b) };
};

// What the tracers of a counter run's workers report to: nothing is drawn
// and the interruption is polled between primaries.
struct CounterGasSink {
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  void DrawSpecimenMarker(double) {}
};

namespace detail {

// A pixel row or column moved by an offset in pixels, floored or truncated.
inline int PixelPlusFloor(int x0, double offset) { return simcore::SaturatedPixelPlusFloor(x0, offset); }
inline int PixelPlusTrunc(int x0, double offset) { return SaturatedInt(x0 + std::trunc(offset)); }

inline int Pen(double e, double e0, double emin) { return static_cast<int>(mcphysics::PenRed(e, e0, emin)); }

struct PlotPlaneStart {
  mcphysics::Direction direction;
  double slope;  // lateral pixels per pixel along the way, cy / cz
};

inline PlotPlaneStart StartFromHandover(const GasHandover& in) {
  const double norm = std::sqrt(in.dx * in.dx + in.dz * in.dz);
  const mcphysics::Direction d{0, in.dx / norm, in.dz / norm};
  return {d, d.cy / d.cz};
}

}  // namespace detail

// A BSE from run.handover (column, direction, energy e, pen) up through the
// gas (z upward from the specimen surface). A BSE that reaches the aperture
// plane is recorded in the tally's last bins; one that falls back to the
// specimen or is absorbed ends silently. done is never changed.
template <class Random, GasSink Sink>
void TraceBseInGas(GasRun& run, Random& random, Sink& sink, double e) {
  using detail::PixelPlusFloor;
  const GasRunConstants& c = run.constants;
  const GasPlotGeometry& g = run.geometry;
  random.StartTracer();
  const double kb = GasElasticPrefactor(e, c.zg);
  // Pixels per angstrom upward (negative rows) and across.
  const double o = (g.y_aperture + 2 - g.y_specimen) / c.l_a;
  const double lateral = std::abs(o);
  const detail::PlotPlaneStart start = detail::StartFromHandover(run.handover);
  const int pen = run.handover.pen;
  int x0 = run.handover.x_entry;

  const double f1 =
      -GasMeanFreePath(e, kb, c) * random.FirstFlightLog() * start.direction.cz;
  if (f1 > c.l_a) {
    const int x_a = detail::PixelPlusTrunc(x0, (g.y_specimen - g.y_aperture) * start.slope);
    sink.DrawSegment({x0, g.y_specimen, x_a, g.y_aperture, pen});
    ReachAperture(run.tally, g, c.e0, x_a, e);
    return;
  }
  const int x_first = detail::PixelPlusTrunc(x0, f1 * lateral * start.slope);
  sink.DrawSegment({x0, g.y_specimen, x_first, PixelPlusFloor(g.y_specimen, f1 * o), pen});
  x0 = x_first;

  mcphysics::Direction dir = start.direction;
  double x = 0, y = 0, z = f1;
  // Each step starts where the last one ended: its first pixel is the last
  // step's end pixel, the same expression of the same numbers.
  int x1 = PixelPlusFloor(x0, y * lateral);
  int y1 = PixelPlusFloor(g.y_specimen, z * o);
  for (;;) {
    const int red = detail::Pen(e, c.e0, c.emin_b);
    const auto r = random.CollisionTriple();
    const GasFreePaths paths = FreePathsInGas(e, kb, c);
    const double s = -paths.Total() * r.ln_r1;
    const GasCollision collision = CollideInGas(e, s, r, paths.ElasticShare(), c);
    const mcphysics::Direction turned = mcphysics::TurnDirection(dir, collision.angle, r.cos_phi, r.sin_phi);
    e = collision.e_after;
    const double xn = x + s * turned.cx, yn = y + s * turned.cy, zn = z + s * turned.cz;
    if (zn <= 0) {
      sink.DrawSegment({x1, y1, PixelPlusFloor(x0, yn * lateral), g.y_specimen + 2, red});
      return;
    }
    if (zn >= c.l_a) {
      const double y_l = y + (c.l_a - z) * turned.cy / turned.cz;
      const int x_a = PixelPlusFloor(x0, y_l * lateral);
      sink.DrawSegment({x1, y1, x_a, g.y_aperture, red});
      ReachAperture(run.tally, g, c.e0, x_a, e);
      return;
    }
    const int x2 = PixelPlusFloor(x0, yn * lateral), y2 = PixelPlusFloor(g.y_specimen, zn * o);
    sink.DrawSegment({x1, y1, x2, y2, red});
    x1 = x2;
    y1 = y2;
    dir = turned;
    x = xn;
    y = yn;
    z = zn;
    random.EndStep();
    if (e <= c.emin_b) return;
  }
}

// The electron in the specimen at its first collision: the region's depth
// and pixels per angstrom, the pixel column where the first flight ended,
// and its direction and depth (y = 0 there).
struct SpecimenStart {
  double depth = 0;
  double scale_b = 0;
  int x0 = 0;
  mcphysics::Direction dir;
  double z = 0;
};

namespace detail {

// A collision in the specimen: the step from r1, the screened Rutherford
// turn and the energy after the loss along the step (which counts only
// when the step ends inside).
template <class Random>
mcphysics::LaneCollision SpecimenCollision(GasRun& run, Random& random, double e,
                                           const mcphysics::Direction& dir, double x, double y, double z) {
  const mcphysics::MaterialConstants& m = run.constants.specimen;
  const auto r = random.CollisionTriple();
  const double s = -mcphysics::MeanFreePath(e, m) * r.ln_r1;
  const mcphysics::ScatteringAngle angle =
      mcphysics::ScreenedScatteringAngleOfPower(m.alpha0, e, run.specimen_powers.Of(r), r.r2);
  const mcphysics::Direction turned = mcphysics::TurnDirection(dir, angle, r.cos_phi, r.sin_phi);
  return {s,
          turned,
          x + s * turned.cx,
          y + s * turned.cy,
          z + s * turned.cz,
          e - mcphysics::StoppingPower(e, m) * s * m.material.rho * 1e-8};
}

// On counter numbers the collision is the lane maths' on one lane, from a
// fresh block, as the batch path computes it.
template <class Stream>
mcphysics::LaneCollision SpecimenCollision(GasRun& run, GasCounterReads<Stream>& random, double e,
                                           const mcphysics::Direction& dir, double x, double y, double z) {
  const std::array<double, 4> r = random.stream.NextBlock();
  return mcphysics::CollideOneLane(run.constants.specimen, e, dir, x, y, z, r[0], r[1], r[2]);
}

}  // namespace detail

// The electron from run.handover entering the bulk specimen (z downward
// from the surface) with energy e: sets the region's depth, draws the
// marker the first time and flies to the first collision. Nothing when the
// first flight passes the region's bottom.
template <class Random, GasSink Sink>
std::optional<SpecimenStart> EnterSpecimen(GasRun& run, Random& random, Sink& sink, double e) {
  using detail::PixelPlusFloor;
  const GasRunConstants& c = run.constants;
  const GasPlotGeometry& g = run.geometry;
  random.StartTracer();
  // The region follows this electron's arrival energy unless the previous
  // run's scale is kept.
  run.bulk_depth =
      run.fixed_bulk_depth ? *run.fixed_bulk_depth : c.f * 700 * std::pow(e, 1.66) / c.specimen.material.rho;
  const double depth = run.bulk_depth;
  const double scale_b = kSpecimenRegionRows / depth;
  if (!run.marker_drawn) {
    sink.DrawSpecimenMarker(scale_b);
    run.marker_drawn = true;
  }
  const detail::PlotPlaneStart start = detail::StartFromHandover(run.handover);
  const int pen = run.handover.pen;
  const int x0 = run.handover.x_entry;

  const double z1 = -mcphysics::MeanFreePath(e, c.specimen) * random.FirstFlightLog() * start.direction.cz;
  if (z1 > depth) {
    sink.DrawSegment({x0, g.y_bulk_top,
                      detail::PixelPlusTrunc(x0, (g.y_bulk_bottom + 2 - g.y_bulk_top) * start.slope),
                      g.y_bulk_bottom + 2, pen});
    return std::nullopt;
  }
  const int x_first = detail::PixelPlusTrunc(x0, z1 * scale_b * start.slope);
  sink.DrawSegment({x0, g.y_bulk_top, x_first, PixelPlusFloor(g.y_bulk_top, z1 * scale_b), pen});
  return SpecimenStart{depth, scale_b, x_first, start.direction, z1};
}

// The electron that left the specimen surface, as `exit` hands it over: it
// goes on at once through TraceBseInGas.
template <class Random, GasSink Sink>
void LeaveSpecimen(GasRun& run, Random& random, Sink& sink, const GasHandover& exit) {
  run.handover = exit;
  TraceBseInGas(run, random, sink, exit.e);
}

// The electron from run.handover in the bulk specimen with energy e; a
// backscattered electron goes on at once through TraceBseInGas. Returns
// whether it left through the surface. Nothing is tallied here.
template <class Random, GasSink Sink>
bool TraceSpecimen(GasRun& run, Random& random, Sink& sink, double e) {
  using detail::PixelPlusFloor;
  const GasRunConstants& c = run.constants;
  const GasPlotGeometry& g = run.geometry;
  const std::optional<SpecimenStart> start = EnterSpecimen(run, random, sink, e);
  if (!start) return false;
  const double depth = start->depth;
  const double scale_b = start->scale_b;
  const int x0 = start->x0;
  mcphysics::Direction dir = start->dir;
  double x = 0, y = 0, z = start->z;
  // Each step starts where the last one ended (see TraceBseInGas).
  int x1 = PixelPlusFloor(x0, y * scale_b);
  int y1 = PixelPlusFloor(g.y_bulk_top, z * scale_b);
  for (;;) {
    const int red = detail::Pen(e, c.e0, c.emin_b);
    const mcphysics::LaneCollision step = detail::SpecimenCollision(run, random, e, dir, x, y, z);
    if (step.z <= 0) {
      // Leaves with the energy it had before this step.
      const int x_exit = PixelPlusFloor(x0, step.y * scale_b);
      sink.DrawSegment({x1, y1, x_exit, g.y_specimen, red});
      LeaveSpecimen(run, random, sink, {x_exit, step.y - y, z - step.z, e, red});
      return true;
    }
    if (step.z >= depth) {
      const double y_d = y + (depth - z) * step.dir.cy / step.dir.cz;
      sink.DrawSegment({x1, y1, PixelPlusFloor(x0, y_d * scale_b), g.y_bulk_bottom + 2, red});
      return false;
    }
    const int x2 = PixelPlusFloor(x0, step.y * scale_b), y2 = PixelPlusFloor(g.y_bulk_top, step.z * scale_b);
    sink.DrawSegment({x1, y1, x2, y2, red});
    x1 = x2;
    y1 = y2;
    dir = step.dir;
    x = step.x;
    y = step.y;
    z = step.z;
    e = step.e;
    random.EndStep();
    if (e <= c.emin_b) return false;
  }
}

// One primary from the aperture on the beam axis down through the gas (z
// downward from the aperture plane). Counts it in done and, when it lands on
// the specimen plane, in the beam profile; returns whether it arrived (then
// run.handover holds its entry column, direction, energy and pen).
template <class Random, GasSink Sink>
bool TracePrimaryInGas(GasRun& run, Random& random, Sink& sink) {
  using detail::PixelPlusFloor;
  const GasRunConstants& c = run.constants;
  const GasPlotGeometry& g = run.geometry;
  GasTally& tally = run.tally;
  const int x_beam = g.x_beam;

  const double z1 = -GasMeanFreePath(c.e0, c.kel, c) * random.PrimaryFirstFlightLog();
  if (z1 > c.l_a) {
    ++tally.done;
    sink.DrawSegment({x_beam, g.y_aperture, x_beam, g.y_specimen + 2, 255});
    ++tally.profile_coarse[0];
    ++tally.profile_fine[0];
    run.handover = {x_beam, 0, 1, c.e0, 255};
    return true;
  }
  // No energy is lost on the first flight.
  sink.DrawSegment({x_beam, g.y_aperture, x_beam, PixelPlusFloor(g.y_aperture, z1 * g.scale_gas), 255});

  double e = c.e0;
  mcphysics::Direction dir{0, 0, 1};
  double x = 0, y = 0, z = z1;
  // Each step starts where the last one ended (see TraceBseInGas).
  int x1 = PixelPlusFloor(x_beam, y * g.scale_gas);
  int y1 = PixelPlusFloor(g.y_aperture, z * g.scale_gas);
  for (;;) {
    run.escape_pressed = sink.PollEscape();
    const int red = detail::Pen(e, c.e0, c.emin_g);
    const auto r = random.CollisionTriple();
    const GasFreePaths paths = FreePathsInGas(e, c.kel, c);
    const double s = -paths.Total() * r.ln_r1;
    const GasCollision collision = CollideInGas(e, s, r, paths.ElasticShare(), c);
    const mcphysics::Direction turned = mcphysics::TurnDirection(dir, collision.angle, r.cos_phi, r.sin_phi);
    e = collision.e_after;
    const double xn = x + s * turned.cx, yn = y + s * turned.cy, zn = z + s * turned.cz;
    if (zn <= 0) {
      ++tally.done;
      sink.DrawSegment({x1, y1, PixelPlusFloor(x_beam, yn * g.scale_gas), g.y_aperture - 2, red});
      return false;
    }
    if (zn >= c.l_a) {
      ++tally.done;
      // Where this flight crosses the specimen plane.
      const double y_p = y + (c.l_a - z) * turned.cy / turned.cz;
      const double x_p = x + (c.l_a - z) * turned.cx / turned.cz;
      const double radius = std::sqrt(x_p * x_p + y_p * y_p);
      const double k = std::trunc(radius / c.bin_r);
      if (k < kProfileCoarseBins - 1) ++tally.profile_coarse[static_cast<int>(k)];
      if (k < 2) {
        const double k2 = std::trunc(10 * radius / c.bin_r);
        if (k2 < kProfileFineBins) ++tally.profile_fine[static_cast<int>(k2)];
      }
      const int x_entry = PixelPlusFloor(x_beam, y_p * g.scale_gas);
      sink.DrawSegment({x1, y1, x_entry, g.y_specimen + 2, red});
      run.handover = {x_entry, turned.cy, turned.cz, e, red};
      return true;
    }
    const int x2 = PixelPlusFloor(x_beam, yn * g.scale_gas), y2 = PixelPlusFloor(g.y_aperture, zn * g.scale_gas);
    sink.DrawSegment({x1, y1, x2, y2, red});
    x1 = x2;
    y1 = y2;
    dir = turned;
    x = xn;
    y = yn;
    z = zn;
    random.EndStep();
    if (e <= c.emin_g) {
      ++tally.done;
      return false;
    }
  }
}

// One primary with its BSE, booked into the histograms when it reached the
// aperture plane.
template <class Random, GasSink Sink>
void TracePrimary(GasRun& run, Random& random, Sink& sink) {
  const std::int64_t bse_before = run.tally.bse_at_aperture;
  if (TracePrimaryInGas(run, random, sink)) TraceSpecimen(run, random, sink, run.handover.e);
  if (run.tally.bse_at_aperture != bse_before) BookBseIntoHistograms(run.tally);
}

// The tracers on the run's own table.
template <GasSink Sink>
bool TracePrimaryInGas(GasRun& run, Sink& sink) {
  GasTableRandom random{run.random};
  return TracePrimaryInGas(run, random, sink);
}
template <GasSink Sink>
bool TraceSpecimen(GasRun& run, Sink& sink, double e) {
  GasTableRandom random{run.random};
  return TraceSpecimen(run, random, sink, e);
}

}  // namespace vapormc
