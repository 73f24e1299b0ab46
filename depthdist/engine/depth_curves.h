// The phi(rho z) and f(chi) curve values computed from a run's stored
// distributions, their pixel levels, and the texts under the graphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "depthdist/engine/depth_model.h"

namespace depthmc {

// Mass absorption coefficient in cm2/g of element z for a line of energy e keV
// (12.398/e is its wavelength in angstrom): exp(-10.37878 + 4.769245 ln Z -
// 0.2544771 (ln Z)^2) x (12.398/e)^2.73.
double MassAbsorption(double e, double z);

// The curve data: v[i] = (d[i-1] + d[i] + d[i+1]) / 3 for i = 2..48 from the
// stored distribution d; bins 0, 1, 49 and 50 as stored.
DepthBins CurveData(const DepthBins& stored);

// phi(rho z)/phi(0): v[i] / v[0]; none when v[0] is 0 (the line was not run or
// generated nothing), which draws no curve.
std::optional<DepthBins> PhiRhoZValues(const DepthBins& v);

// What leaves the specimen at the take-off angle (degrees) of bin i's
// generation, exp(-i G s 0.0001) v[i] / v[0] with G = MassAbsorption / sin(angle)
// x rho per cm and s the step in micrometre. None when v[0] is 0 or the line
// energy is not available (0 in the data): without it nothing can be said
// about absorption, so no f(chi) curve is drawn.
std::optional<DepthBins> FChiValues(const DepthBins& v, double line_energy, double z, double rho,
                                    double takeoff_deg, double step_um);

// The pixel row of a curve value: bottom - RoundHalfUp(value x row_height),
// one row height standing for phi(rho z)/phi(0) = 1.
int CurveLevel(int bottom, double value, int row_height);

// "Range = 1.2345 um": the range 50 s rounded to hundredths, five digits.
std::string RangeText(double step_um);

// "Take-off Angle = 30 (deg)" from the angle's text.
std::string TakeoffAngleText(std::string_view takeoff_text);

}  // namespace depthmc
