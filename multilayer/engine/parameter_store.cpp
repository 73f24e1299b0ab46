/*
 * Holds each parameter as text and as number, the text being the source. The constructor and the
 * resets write texts, and ConvertTexts carries them into the numbers the engine reads. The
 * substrate's thickness stays outside this path, as a run supplies it.
 */
#include "multilayer/engine/parameter_store.h"

#include <string>

#include "physics/text_number.h"

namespace layermc {
namespace {

using mcphysics::Atof;
using mcphysics::Atol;

void SetTexts(LayerParams& layer, const char* name, const char* z, const char* w, const char* rho,
              const char* t) {
  layer.name.Reset(name);
  layer.z_text.Reset(z);
  layer.w_text.Reset(w);
  layer.rho_text.Reset(rho);
  layer.t_text.Reset(t);
}

}  // namespace

ParameterStore::ParameterStore() {
  SetTexts(layers[0], "Aluminium", "13", "26.9815", "2.69", "1500");
  SetTexts(layers[1], "Carbon", "6", "12.011", "2.25", "7000");
  SetTexts(layers[2], "Tungsten", "74", "183.85", "19.1", "1000");
  SetTexts(layers[3], "Silicon", "14", "28.0855", "2.34", "1000");
  // The spare slots get complete silicon values, so raising the film count finds texts that
  // convert.
  for (int i = 4; i < kLayerSlots; ++i) SetTexts(layers[i], "Name Unknown", "14", "28.0855", "2.34", "1000");
}

void ParameterStore::SaveAllBackups() {
  run.eo_text.SaveBackup();
  run.t_text.SaveBackup();
  run.tn_text.SaveBackup();
  run.ln_text.SaveBackup();
  for (LayerParams& layer : layers) {
    layer.name.SaveBackup();
    layer.z_text.SaveBackup();
    layer.w_text.SaveBackup();
    layer.rho_text.SaveBackup();
    layer.t_text.SaveBackup();
  }
}

void ParameterStore::ZeroLayerNumbers() {
  for (LayerParams& layer : layers) {
    layer.z = layer.w = layer.rho = 0;
    layer.thickness = layer.label_thickness = 0;
  }
}

void ParameterStore::ResetFormerSubstrate(int former_ln) {
  // Only the text changes here; the slot's thickness follows at the next ConvertTexts. An index
  // outside the slots is ignored.
  if (former_ln >= 0 && former_ln < kLayerSlots) layers[former_ln].t_text.Reset("1000");
}

void ParameterStore::ConvertTexts() {
  run.eo = Atof(run.eo_text.text.View());
  run.t = Atof(run.t_text.text.View());
  run.tn = static_cast<std::int32_t>(Atol(run.tn_text.text.View()));
  run.ln = static_cast<std::int16_t>(mcphysics::Atoi(run.ln_text.text.View()));
  // LN is converted first because it limits this loop; the second bound keeps a larger typed count
  // inside the array.
  for (int i = 0; i <= run.ln && i < kLayerSlots; ++i) {
    LayerParams& layer = layers[i];
    layer.z = Atof(layer.z_text.text.View());
    layer.w = Atof(layer.w_text.text.View());
    layer.rho = Atof(layer.rho_text.text.View());
    // With LN = 3, slots 0 to 2 take their thickness from the text, while slot 3 keeps the depth
    // already stored.
    if (i < run.ln) layer.thickness = layer.label_thickness = Atof(layer.t_text.text.View());
  }
}

// Number and text change together, otherwise the next ConvertTexts would bring back the requested
// count.
void ParameterStore::RecordCompletedTrajectories(std::int32_t done) {
  run.tn = done;
  run.tn_text.text.Set(std::to_string(done));
}

}  // namespace layermc
