// The counter-based random numbers of one trajectory: Philox 4x32-10
// (Random123) keyed by the run's seed and a stream number, its counter the
// trajectory's index and the number of the draw. The numbers of trajectory i
// are a function of (seed, stream, i) alone, so trajectories can run in any
// order and on any thread and still draw the same numbers.
//
// It answers the same reads as the table (a first flight's ln u, a
// collision's three uniforms with ln r1 and the azimuth's cosine and sine),
// computing the functions of its uniforms directly.
#pragma once

#include <Random123/philox.h>
#include <Random123/uniform.hpp>

#include <array>
#include <cmath>
#include <cstdint>

#include "physics/random_table.h"
#include "physics/scattering.h"

namespace mcphysics {

// A collision's three uniforms with the functions of them; unlike a table
// collision it has no entry value, so per-value tables do not apply.
struct CounterTriple : UniformTriple {
  double ln_r1;
  double cos_phi, sin_phi;
};

// The collision triple of three uniforms, with ln r1 and the azimuth's cosine and sine.
inline CounterTriple CounterTripleOf(double r1, double r2, double r3) {
  const double phi = Azimuth(r3);
  return {{r1, r2, r3}, std::log(r1), std::cos(phi), std::sin(phi)};
}

class CounterRandom {
 public:
  CounterRandom(std::uint32_t seed, std::uint32_t stream, std::uint64_t trajectory)
      : key_{{seed, stream}},
        counter_{{0, 0, static_cast<std::uint32_t>(trajectory), static_cast<std::uint32_t>(trajectory >> 32)}} {}

  // A uniform strictly inside (0, 1), with 32 random bits.
  double NextUniform() {
    if (used_ == 4) {
      block_ = r123::Philox4x32()(counter_, key_);
      if (++counter_[0] == 0) ++counter_[1];
      used_ = 0;
    }
    return r123::u01<double>(block_[used_++]);
  }
  // The four uniforms of a fresh block, what is left of the current one
  // skipped: a collision of the batch path takes its three from one block,
  // computed for all lanes at once.
  std::array<double, 4> NextBlock() {
    used_ = 4;
    std::array<double, 4> u;
    for (double& x : u) x = NextUniform();
    return u;
  }
  double NextFirstFlightLogUniform() { return std::log(NextUniform()); }
  CounterTriple NextCollisionTriple() {
    const double r1 = NextUniform();
    const double r2 = NextUniform();
    const double r3 = NextUniform();
    return CounterTripleOf(r1, r2, r3);
  }

 private:
  r123::Philox4x32::key_type key_;
  r123::Philox4x32::ctr_type counter_;  // draw block (64 bits), then the trajectory index (64 bits)
  r123::Philox4x32::ctr_type block_{};
  int used_ = 4;  // uniforms of block_ handed out
};

}  // namespace mcphysics
