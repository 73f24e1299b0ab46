/*
 * Supplies the default specimen and carries typed inputs to the engine; ConvertTexts must follow a
 * change of text, since InputOf copies only the numbers.
 */
#include "depthdist/engine/depth_params.h"

#include "physics/text_number.h"

namespace depthmc {

DepthSpecimen DefaultDepthSpecimen() { return {"Si (Silicon)", 14, 28.0855, 2.34, "2.34"}; }

void ConvertTexts(DepthRunParams& params) {
  params.e0 = mcphysics::Atof(params.e0_text);
  params.tilt = mcphysics::Atof(params.tilt_text);
  params.n = mcphysics::Atoi(params.n_text);
  params.takeoff = mcphysics::Atof(params.takeoff_text);
}

// The take-off angle is not passed on.
DepthRunInput InputOf(const DepthSpecimen& specimen, const DepthRunParams& params) {
  return {{specimen.z, specimen.atomic_weight, specimen.density}, params.e0, params.tilt, params.n};
}

}  // namespace depthmc
