// Rounding to the nearest integer with exact halves toward plus infinity, the
// rounding every plot position, bin and percentage of the simulators uses.
#pragma once

namespace mcphysics {

// 2.5 gives 3, -2.5 gives -2, -2.6 gives -3.
double RoundHalfUp(double v);

}  // namespace mcphysics
