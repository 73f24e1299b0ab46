/*
 * Hands on only the converted numbers; the texts are not reparsed.
 */
#include "simcore/material_params.h"

namespace simcore {

mcphysics::Material MaterialOf(const MaterialParams& params) { return {params.z, params.w, params.rho}; }

}  // namespace simcore
