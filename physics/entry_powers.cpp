/*
 * Marks every power uncomputed with -1, which no power of a uniform equals.
 */
#include "physics/entry_powers.h"

#include <algorithm>

namespace mcphysics {

void EntryPowers::Reset(double beta) {
  beta_ = beta;
  powers_.resize(RandomTable::kValues);
  std::fill(powers_.begin(), powers_.end(), -1.0);
}

}  // namespace mcphysics
