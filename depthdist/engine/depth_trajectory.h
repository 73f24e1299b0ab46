// One DEPTHMC trajectory: 50 equal steps, one deflection and one ionisation
// test each, ending by backscatter or after the last step.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <span>

#include "depthdist/engine/depth_lanes.h"
#include "depthdist/engine/depth_run.h"
#include "physics/counter_random.h"
#include "physics/scattering.h"

namespace depthmc {

// Receives the photon dots the moment they are drawn: the step's midpoint,
// lateral y and depth z in micrometre.
template <class S>
concept PhotonSink = requires(S sink, XrayLine line, double y, double z) {
  { sink.PhotonDot(line, y, z) };
};

// A photon dot's place: lateral y and depth z in micrometre.
struct DotPlace {
  double y, z;
};

// A sink that draws in batches may take a trajectory's dots at its end, in
// the order they came. The trajectory keeps them in an array of its own,
// without a branch on the random dot test, where the sink's storage would
// have to be written at every step.
template <class S>
concept TrajectoryDotsSink = requires(S sink, XrayLine line, std::span<const DotPlace> dots) {
  { sink.PhotonDots(line, dots) };
};

template <class S>
concept DotSink = PhotonSink<S> || TrajectoryDotsSink<S>;

enum class TrajectoryEnd { kInside, kBackscattered };

// Runs one trajectory for `line`, started by StartLine, adding its weights to
// run.bins and counting a backscatter in run.backscattered.
//
// Each step draws R1 (deflection), R2 (azimuth) and R3 (photon test) from
// `random`, the run's table (DepthRandom). The table's cursor moves after R1,
// after R2 and, when the step ends inside, after R3: the R3 of a step leaving
// the surface is the next trajectory's R1.
template <class Random, DotSink Sink>
TrajectoryEnd RunDepthTrajectory(DepthRun& run, XrayLine line, Random& random, Sink& sink) {
  const DepthConstants& c = run.constants;
  const double s = c.step_um;
  mcphysics::Direction dir{0, c.sin_t, c.cos_t};
  double y = 0, z = 0;
  std::array<DotPlace, kSteps> dots;
  std::size_t dot_count = 0;
  const auto end = [&](TrajectoryEnd how) {
    if constexpr (TrajectoryDotsSink<Sink>) sink.PhotonDots(line, std::span<const DotPlace>(dots.data(), dot_count));
    return how;
  };
  for (int i = 0; i < kSteps; ++i) {
    const double e = run.energies[i];
    const double t = c.a * random.DeflectionTerm() * c.e0 / e;
    const mcphysics::ScatteringAngle angle{(1 - t * t) / (1 + t * t), 2 * t / (1 + t * t)};
    random.Advance();
    const auto& azimuth = random.AzimuthTerms();
    if (dir.cx == 0) dir.cx = 0.0001;
    const mcphysics::Direction turned = mcphysics::TurnDirection(dir, angle, azimuth.cos_phi, azimuth.sin_phi);
    const double y_end = y + s * turned.cy;
    const double z_end = z + s * turned.cz;
    random.Advance();
    const double r3 = random.Draw();

    if (e > run.edge) {
      const double q = run.weights[i];
      const bool dot = q * run.photon_norm * 0.5 >= r3;
      if constexpr (TrajectoryDotsSink<Sink>) {
        dots[dot_count] = {(y + y_end) / 2, (z + z_end) / 2};
        dot_count += static_cast<std::size_t>(dot);
      } else if (dot) {
        sink.PhotonDot(line, (y + y_end) / 2, (z + z_end) / 2);
      }
      // The step leaving the surface counts with a random fraction of its length.
      const double weight = z_end > 0 ? q * s : q * s * r3;
      run.bins[DepthBin(z, s)] += weight;
    }
    if (z_end <= 0) {
      ++run.backscattered;
      return end(TrajectoryEnd::kBackscattered);
    }
    dir = turned;
    y = y_end;
    z = z_end;
    random.Advance();
  }
  return end(TrajectoryEnd::kInside);
}

// The same trajectory on its counter numbers, R1, R2 and R3 of each step
// drawn in turn from `random`; the deflection, the turn and the depth bin are
// the batch path's (depth_lanes.h) on one lane, so the bins of either path
// are the same to the byte.
template <PhotonSink Sink>
TrajectoryEnd RunDepthCounterTrajectory(DepthRun& run, XrayLine line, mcphysics::CounterRandom& random, Sink& sink) {
  const DepthConstants& c = run.constants;
  const double s = c.step_um;
  mcphysics::Direction dir{0, c.sin_t, c.cos_t};
  double y = 0, z = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double r1 = random.NextUniform();
    const double r2 = random.NextUniform();
    const double r3 = random.NextUniform();
    const mcphysics::Direction turned = DepthCounterTurn(DeflectionFactor(run, i), dir, r1, r2);
    const double y_end = y + s * turned.cy;
    const double z_end = z + s * turned.cz;
    if (run.energies[i] > run.edge) {
      const double q = run.weights[i];
      if (q * run.photon_norm * 0.5 >= r3) sink.PhotonDot(line, (y + y_end) / 2, (z + z_end) / 2);
      const double weight = z_end > 0 ? q * s : q * s * r3;
      run.bins[DepthBinOfRatio(z * (1 / s))] += weight;
    }
    if (z_end <= 0) {
      ++run.backscattered;
      return TrajectoryEnd::kBackscattered;
    }
    dir = turned;
    y = y_end;
    z = z_end;
  }
  return TrajectoryEnd::kInside;
}

// A trajectory on the run's own table.
template <DotSink Sink>
TrajectoryEnd RunDepthTrajectory(DepthRun& run, XrayLine line, Sink& sink) {
  return RunDepthTrajectory(run, line, run.random, sink);
}

}  // namespace depthmc
