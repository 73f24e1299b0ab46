/*
 * Doubling eo deepens the result about 3.16 times; doubling rho halves it.
 */
#include "simcore/substrate_depth.h"

#include <cmath>

namespace simcore {

double AutoSubstrateDepth(double eo, double rho) { return 700 * std::pow(eo, 1.66) / rho; }

}  // namespace simcore
