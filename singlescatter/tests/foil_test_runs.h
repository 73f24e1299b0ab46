// Sinks and ready-made runs shared by the single-scattering engine's tests.
#pragma once

#include <cstdint>

#include "simcore/substrate_depth.h"
#include "simcore/testing/bulk_element.h"
#include "simcore/testing/trajectory_sinks.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_trajectory.h"

namespace foilmc::testing {

using simcore::testing::CountingSink;
using simcore::testing::RecordingSink;

// The store with the given texts converted; empty texts keep the defaults
// (a 500 angstrom aluminium foil at 10 kV).
struct Specimen {
  const char* eo = "10";
  simcore::testing::BulkElement element = simcore::testing::kAluminium;
  const char* thickness = "500";
  const char* tilt = "0";
  bool bulk = false;
};

inline FoilParameterStore StoreOf(const Specimen& s) {
  FoilParameterStore params;
  params.eo_text.Reset(s.eo);
  simcore::testing::SetElement(params, s.element);
  params.thickness_text.Reset(s.thickness);
  params.tilt_text.Reset(s.tilt);
  params.bulk_mode = s.bulk;
  params.ConvertTexts();
  return params;
}

// A first attempt of the specimen: the automatic depth of a bulk specimen or
// the foil's thickness, laid out for width x height, scale checks off.
inline FoilRun StartedRun(const Specimen& specimen, std::uint16_t seed, int width = 640, int height = 480) {
  const FoilParameterStore params = StoreOf(specimen);
  const double depth =
      params.bulk_mode ? simcore::AutoSubstrateDepth(params.eo, params.rho) : params.thickness;
  FoilRun run;
  ResetFoilRun(run, params, depth,
               ComputeFoilPlotGeometry(width, height, params.bulk_mode, params.thickness, depth), seed);
  run.scale_check = false;
  return run;
}

template <class Sink>
void RunTrajectories(FoilRun& run, Sink& sink, int count) {
  for (int i = 0; i < count; ++i) RunSingleScatteringTrajectory(run, sink);
}

}  // namespace foilmc::testing
