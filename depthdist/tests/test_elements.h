// Elements of the depth-distribution tests, read from the delivered data
// files: atomic weight, density, edge and line energies.
#pragma once

#include <gtest/gtest.h>

#include "depthdist/engine/depth_run.h"
#include "depthdist/xraydata/xray_lookups.h"

namespace depthmc::testing {

struct TestSpecimen {
  mcphysics::Material material;
  xraydata::EdgeAndLineData data;
};

inline TestSpecimen Element(int z) {
  const std::filesystem::path data_dir = MC_SOURCE_DIR "/data";
  const xraydata::SpecimenLookup specimen = xraydata::LookupSpecimenName(data_dir, z);
  const xraydata::EdgeAndLineLookup energies = xraydata::ReadEdgeAndLineData(data_dir, z);
  EXPECT_FALSE(specimen.failure || energies.failure) << "data files of Z " << z;
  const xraydata::Specimen& s = specimen.specimen;
  return {{s.z, s.atomic_weight, s.density}, energies.data.value_or(xraydata::EdgeAndLineData{})};
}

inline DepthRunInput InputFor(const TestSpecimen& s, double e0, int n, double tilt = 0) {
  return {s.material, e0, tilt, n};
}

}  // namespace depthmc::testing
