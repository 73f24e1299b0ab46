#include "physics/material.h"

#include <gtest/gtest.h>

namespace mcphysics {
namespace {

// Reference values evaluated independently from the published formulas in
// double precision; the tolerance allows only for a different order of the
// last roundings.
TEST(Material, PhysicsFunctionsAgainstReferenceValues) {
  struct Case {
    Material material;
    double e;
    double j, alpha0, beta, stopping_power, mott, mean_free_path;
  };
  const Case kCases[] = {
      {{13, 26.9815, 2.69}, 15.0, 0.16281408817530732, 0.019126529123322283, 1.341304347826087,
       11815.556536470798, 1.0510504428865483e-17, 159.05195076750786},
      {{79, 196.967, 19.3}, 20.0, 0.79654390715697, 0.06407730995055232, 2.0586956521739133,
       5368.308684184809, 6.924434794800938e-17, 24.564084395531676},
      // below 0.05 keV the stopping power is evaluated at 0.05 keV, the
      // cross-section is not
      {{6, 12.011, 2.25}, 0.03, 0.10018048421484915, 0.011393455431114894, 1.2652173913043478,
       355292.0341274826, 9.565995973979883e-16, 0.9300690760520434},
  };
  constexpr double kRel = 1e-13;
  for (const Case& c : kCases) {
    const MaterialConstants m = ConstantsOf(c.material);
    SCOPED_TRACE(testing::Message() << "Z = " << c.material.z << ", E = " << c.e);
    EXPECT_NEAR(m.j, c.j, c.j * kRel);
    EXPECT_NEAR(m.alpha0, c.alpha0, c.alpha0 * kRel);
    EXPECT_NEAR(m.beta, c.beta, c.beta * kRel);
    EXPECT_NEAR(StoppingPower(c.e, m), c.stopping_power, c.stopping_power * kRel);
    EXPECT_NEAR(MottCrossSection(c.e, m), c.mott, c.mott * kRel);
    EXPECT_NEAR(MeanFreePath(c.e, m), c.mean_free_path, c.mean_free_path * kRel);
  }
}

TEST(Material, MinimumEnergySwitchesAbove5keV) {
  EXPECT_EQ(MinimumEnergy(5.0), 0.05);
  EXPECT_EQ(MinimumEnergy(5.01), 0.5);
  EXPECT_EQ(MinimumEnergy(0.5), 0.05);
}

}  // namespace
}  // namespace mcphysics
