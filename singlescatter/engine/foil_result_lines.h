// The text lines a FOILMC run prints on its plot.
#pragma once

#include <cstdint>
#include <string>

#include "singlescatter/engine/foil_parameter_store.h"

namespace foilmc {

// "  Eo(kV)=10;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=19",
// the texts exactly as typed; with name_specimen, the material's three
// fields give way to ";  Specimen=" and the library's name.
std::string FoilHeaderLine(const FoilParameterStore& params, bool name_specimen);

// "Broadening = 118 A" for a broadening in angstrom.
std::string BroadeningLine(std::int64_t broadening);

}  // namespace foilmc
