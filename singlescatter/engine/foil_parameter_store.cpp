/*
 * Keeps each parameter's typed text and its number together: the texts are converted into numbers,
 * and an interrupted run's count goes back into both.
 */
#include "singlescatter/engine/foil_parameter_store.h"

#include <string>

#include "physics/text_number.h"

namespace foilmc {

using mcphysics::Atof;

void FoilParameterStore::ConvertTexts() {
  eo = Atof(eo_text.text.View());
  z = Atof(z_text.text.View());
  w = Atof(w_text.text.View());
  rho = Atof(rho_text.text.View());
  thickness = Atof(thickness_text.text.View());
  tilt = Atof(tilt_text.text.View());
  n = static_cast<std::int32_t>(mcphysics::Atol(n_text.text.View()));
}

void FoilParameterStore::RecordCompletedTrajectories(std::int32_t done) {
  // The header prints the text while the broadening divides by the number, so both change.
  n = done;
  n_text.text.Set(std::to_string(done));
}

mcphysics::Material MaterialOf(const FoilParameterStore& params) { return {params.z, params.w, params.rho}; }

}  // namespace foilmc
