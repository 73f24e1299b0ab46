// How deep the plot of a bulk region reaches: the automatic depth from the
// beam voltage and the deepening at each restart.
#pragma once

namespace simcore {

// Plotted depth of a bulk region for a beam of eo kV, angstrom: about the
// electron range, 700 x Eo^1.66 / Rho.
double AutoSubstrateDepth(double eo, double rho);

// Each restart after a trajectory left the plot deepens the region by half.
inline double RestartSubstrateDepth(double depth) { return depth * 1.5; }

}  // namespace simcore
