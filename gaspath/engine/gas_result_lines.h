// The text lines a VAPORMC run and its beam-profile view print.
#pragma once

#include <cstdint>
#include <string>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"

namespace vapormc {

// "  Eo(kV)=10;  Gas=Air;  P(Torr)=2;  L(mm)=20;  Traj.No.=199", the texts
// exactly as typed.
std::string GasHeaderLine(const GasParameterStore& params);

// count / n in whole hundredths of a percent, truncated. Computed in integers,
// so that 29 of 100 is 2900 and never 2899 by a rounding error.
std::int64_t TruncatedHundredths(std::int64_t count, std::int64_t n);

// The BSE booked at the aperture plane within bins -100..100.
std::int64_t BookedAtAperture(const GasTally& tally);

// "  BSE (at Aperture Z-position) = 23.61 %   ": the BSE booked at the
// aperture plane within bins -100..100, out of n primaries.
std::string BseAtApertureLine(const GasTally& tally, std::int32_t n);

// "  Unscattered Fraction = 4.02 %   ": primaries that landed within L_A / 1000
// of the axis, the unscattered ones included, out of n.
std::string UnscatteredFractionLine(const GasTally& tally, std::int32_t n);

}  // namespace vapormc
