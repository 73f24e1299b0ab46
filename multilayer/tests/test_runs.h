// Sinks and ready-made runs shared by the engine's tests.
#pragma once

#include <cstdint>

#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "multilayer/engine/trajectory.h"
#include "simcore/substrate_depth.h"
#include "simcore/testing/bulk_element.h"
#include "simcore/testing/trajectory_sinks.h"

namespace layermc::testing {

using simcore::testing::CountingSink;
using simcore::testing::RecordingSink;

// One film on a substrate of the same element: a bulk specimen.
inline ParameterStore BulkSpecimen(const simcore::testing::BulkElement& element, const char* eo) {
  ParameterStore params;
  params.run.eo_text.Reset(eo);
  params.run.ln_text.Reset("1");
  for (int i = 0; i < 2; ++i) simcore::testing::SetElement(params.layers[i], element);
  params.ConvertTexts();
  return params;
}

// A run attempt of converted `params` with the automatic substrate depth.
inline LayerRun StartedRun(ParameterStore params, std::uint16_t seed, int width = 640, int height = 480) {
  params.ConvertTexts();
  const int ln = params.run.ln;
  params.layers[ln].thickness = simcore::AutoSubstrateDepth(params.run.eo, params.layers[ln].rho);
  LayerRun run;
  ResetRun(run, params, ComputePlotGeometry(width, height, params), seed);
  return run;
}

template <class Sink>
void RunTrajectories(LayerRun& run, Sink& sink, int count) {
  for (int i = 0; i < count; ++i) RunTrajectory(run, sink);
}

}  // namespace layermc::testing
