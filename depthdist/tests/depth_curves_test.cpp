#include "depthdist/engine/depth_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace depthmc {
namespace {

TEST(DepthCurves, MassAbsorptionMatchesTabulatedValues) {
  // Mass attenuation coefficients of NIST XCOM for an element's own K-alpha
  // line, below its K edge; the fit keeps within 3 %.
  struct Case {
    double z, e, tabulated;
  };
  constexpr Case kCases[] = {{13, 1.4867, 386}, {14, 1.7398, 330}, {29, 8.0411, 52.6}};
  for (const Case& c : kCases)
    EXPECT_NEAR(MassAbsorption(c.e, c.z) / c.tabulated, 1, 0.03) << "Z " << c.z << " at " << c.e << " keV";
}

TEST(DepthCurves, SecondSmoothingAveragesThreeStoredBins) {
  DepthBins d{};
  d[1] = 3;
  d[10] = 9;
  d[49] = 6;
  const DepthBins v = CurveData(d);
  EXPECT_EQ(v[1], 3);
  EXPECT_EQ(v[2], 1);  // from the stored d[1], not a smoothed one
  EXPECT_EQ(v[9], 3);
  EXPECT_EQ(v[10], 3);
  EXPECT_EQ(v[11], 3);
  EXPECT_EQ(v[12], 0);
  EXPECT_EQ(v[48], 2);
  EXPECT_EQ(v[49], 6);
}

TEST(DepthCurves, CurvesAreNormalisedToTheSurfaceBin) {
  DepthBins v{};
  v[0] = 2;
  v[1] = 3;
  v[50] = 1;
  const std::optional<DepthBins> phi = PhiRhoZValues(v);
  ASSERT_TRUE(phi);
  EXPECT_EQ((*phi)[0], 1);
  EXPECT_EQ((*phi)[1], 1.5);
  EXPECT_EQ((*phi)[50], 0.5);

  // At 90 degrees chi is mu itself: bin i is attenuated over i steps of depth.
  const double mu = MassAbsorption(8.0411, 29);
  const std::optional<DepthBins> f = FChiValues(v, 8.0411, 29, 8.96, 90, 0.05);
  ASSERT_TRUE(f);
  EXPECT_EQ((*f)[0], 1);
  EXPECT_NEAR((*f)[1], std::exp(-mu * 8.96 * 0.05e-4) * 1.5, 1e-12);
  EXPECT_NEAR((*f)[50], std::exp(-50 * mu * 8.96 * 0.05e-4) * 0.5, 1e-12);
  EXPECT_LT(*FChiValues(v, 8.0411, 29, 8.96, 10, 0.05), *f) << "a lower take-off angle absorbs more";
}

TEST(DepthCurves, NoCurveWithoutASurfaceValueOrALineEnergy) {
  DepthBins not_run{};
  EXPECT_FALSE(PhiRhoZValues(not_run));
  EXPECT_FALSE(FChiValues(not_run, 8.0411, 29, 8.96, 30, 0.05));
  DepthBins run{};
  run[0] = 1;
  // The data files hold 0 where a line has no value (the M line of La and Eu).
  EXPECT_TRUE(PhiRhoZValues(run));
  EXPECT_FALSE(FChiValues(run, 0, 57, 6.145, 30, 0.05));
}

TEST(DepthCurves, LevelsRoundHalfRowsUp) {
  struct Case {
    double value;
    int rh, level;
  };
  constexpr Case kCases[] = {{1, 96, 204}, {0.5, 3, 298}, {0, 96, 300}, {2.5, 1, 297}, {1e300, 96, -999700}};
  for (const Case& c : kCases) EXPECT_EQ(CurveLevel(300, c.value, c.rh), c.level) << "value " << c.value;
}

TEST(DepthCurves, RangeTextShowsHundredthsToFiveDigits) {
  struct Case {
    double step_um;
    const char* text;
  };
  constexpr Case kCases[] = {{0.05, "Range = 2.5 um"},          {0.0123456, "Range = 0.62 um"},
                             {3.4567, "Range = 172.84 um"},      {10, "Range = 500 um"},
                             {40.123, "Range = 2006.2 um"},      {0.00004, "Range = 0 um"}};
  for (const Case& c : kCases) EXPECT_EQ(RangeText(c.step_um), c.text) << "s " << c.step_um;
  EXPECT_EQ(TakeoffAngleText("30"), "Take-off Angle = 30 (deg)");
}

}  // namespace
}  // namespace depthmc
