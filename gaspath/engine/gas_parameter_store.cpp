/*
 * Keeps each parameter's text and number in step. Conversion normally runs from text to number;
 * the gas rewrite and the completed count go the other way. No range is checked here.
 */
#include "gaspath/engine/gas_parameter_store.h"

#include <string>

#include "physics/number_text.h"
#include "physics/text_number.h"

namespace vapormc {

using mcphysics::Atof;

// Text and number are set separately, so a changed default must be changed in both.
GasParameterStore::GasParameterStore() {
  specimen.z_text.Reset("13");
  specimen.w_text.Reset("26.98");
  specimen.rho_text.Reset("2.69");
  specimen.z = 13;
  specimen.w = 26.98;
  specimen.rho = 2.69;
}

void GasParameterStore::ConvertTexts() {
  run.eo = Atof(run.eo_text.text.View());
  run.n = static_cast<std::int32_t>(mcphysics::Atol(run.n_text.text.View()));
  run.f = Atof(run.f_text.text.View());
  gas.zg = Atof(gas.zg_text.text.View());
  gas.rho_gl = Atof(gas.rho_gl_text.text.View());
  gas.p = Atof(gas.p_text.text.View());
  gas.l = Atof(gas.l_text.text.View());
  specimen.z = Atof(specimen.z_text.text.View());
  specimen.w = Atof(specimen.w_text.text.View());
  specimen.rho = Atof(specimen.rho_text.text.View());
}

// Needs ConvertTexts first, or old numbers would overwrite newly typed texts.
void GasParameterStore::RewriteGasTexts() {
  gas.zg_text.text.Set(mcphysics::GcvtText(gas.zg, 7));
  gas.rho_gl_text.text.Set(mcphysics::GcvtText(gas.rho_gl, 7));
}

// The text is updated too because the header line prints the text, not the number.
void GasParameterStore::RecordCompletedPrimaries(std::int32_t done) {
  run.n = done;
  run.n_text.text.Set(std::to_string(done));
}

}  // namespace vapormc
