// r2^beta of the collision triple of every entry value for one angular
// exponent beta: a material's scattering law takes it at every collision, and
// r2 has only 32768 values. Each power is computed with std::pow the first
// time a collision needs it. A counter collision's r2 can take any value, so
// its power is computed every time.
#pragma once

#include <cmath>
#include <vector>

#include "physics/counter_random.h"
#include "physics/random_table.h"

namespace mcphysics {

class EntryPowers {
 public:
  // Forgets every power and takes the exponent; the memory is allocated by
  // the first call only.
  void Reset(double beta);

  double Of(const CollisionTriple& t) {
    double& p = powers_[t.value];
    if (p < 0) p = std::pow(t.r2, beta_);
    return p;
  }
  double Of(const CounterTriple& t) const { return std::pow(t.r2, beta_); }

 private:
  double beta_ = 0;
  std::vector<double> powers_;  // -1 where not yet computed
};

}  // namespace mcphysics
