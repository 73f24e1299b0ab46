/*
 * Tabulates the costly square root and trigonometric terms once per entry value, so a step only
 * looks them up.
 */
#include "depthdist/engine/depth_random.h"

#include <cmath>

#include "physics/scattering.h"

namespace depthmc {

const std::array<DepthEntryFunctions, mcphysics::RandomTable::kValues>& AllDepthEntryFunctions() {
  using Table = std::array<DepthEntryFunctions, mcphysics::RandomTable::kValues>;
  // Built on the first call and kept until the program ends, so DepthRandom can hold a plain
  // pointer into it.
  static const Table table = [] {
    Table t{};
    for (int v = 0; v < mcphysics::RandomTable::kValues; ++v) {
      const double u = mcphysics::RandomTable::Uniform(v);
      const double phi = mcphysics::Azimuth(u);
      t[v] = {1 / std::sqrt(u) - 1, std::cos(phi), std::sin(phi)};
    }
    return t;
  }();
  return table;
}

}  // namespace depthmc
