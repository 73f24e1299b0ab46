/*
 * Turns a stored depth distribution into the values, pixel rows and texts of the graphs. CurveData
 * smooths the stored bins, and PhiRhoZValues and FChiValues scale such data by its surface bin
 * v[0], the second also weakening each depth by absorption. CurveLevel then places a single value
 * on the screen.
 */
#include "depthdist/engine/depth_curves.h"

#include <algorithm>
#include <cmath>

#include "physics/number_text.h"
#include "physics/round_half_up.h"
#include "simcore/angles.h"

namespace depthmc {

double MassAbsorption(double e, double z) {
  const double l = std::log(z);
  return std::exp(-10.37878 + 4.769245 * l - 0.2544771 * l * l) * std::pow(12.398 / e, 2.73);
}

DepthBins CurveData(const DepthBins& d) {
  DepthBins v = d;
  // Reads d, not v, so each mean uses unsmoothed neighbours, unlike SmoothDepthBins.
  for (int i = 2; i <= kSteps - 2; ++i) v[i] = (d[i - 1] + d[i] + d[i + 1]) / 3;
  return v;
}

std::optional<DepthBins> PhiRhoZValues(const DepthBins& v) {
  if (v[0] == 0) return std::nullopt;
  DepthBins phi;
  for (int i = 0; i < kBins; ++i) phi[i] = v[i] / v[0];
  return phi;
}

std::optional<DepthBins> FChiValues(const DepthBins& v, double line_energy, double z, double rho,
                                    double takeoff_deg, double step_um) {
  // The negated test also refuses a NaN energy.
  if (v[0] == 0 || !(line_energy > 0)) return std::nullopt;
  const double chi = MassAbsorption(line_energy, z) / std::sin(simcore::DegreesToRadians(takeoff_deg));
  const double g = chi * rho;
  DepthBins f;
  // The factor 0.0001 turns micrometres into cm to match g; bin 0 is not weakened, so f[0] is 1.
  for (int i = 0; i < kBins; ++i) f[i] = std::exp(-i * g * step_um * 0.0001) * v[i] / v[0];
  return f;
}

int CurveLevel(int bottom, double value, int row_height) {
  // A surface bin far smaller than the others gives values far off the box;
  // they are held where the conversion to a pixel row stays defined.
  constexpr double kFarOff = 1e6;
  const double rows = std::clamp(mcphysics::RoundHalfUp(value * row_height), -kFarOff, kFarOff);
  return bottom - static_cast<int>(rows);
}

std::string RangeText(double step_um) {
  // A step of 0.02469 gives 1.2345, then 123.45, rounded to 123 and shown as 1.23.
  return "Range = " + mcphysics::GcvtText(mcphysics::RoundHalfUp(50 * step_um * 100) / 100, 5) + " um";
}

std::string TakeoffAngleText(std::string_view takeoff_text) {
  return "Take-off Angle = " + std::string(takeoff_text) + " (deg)";
}

}  // namespace depthmc
