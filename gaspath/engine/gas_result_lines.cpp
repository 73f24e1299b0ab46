/*
 * Builds the printed result lines from the parameter texts and the run's tally. Both percentage
 * lines go through the same integer truncation, so they round alike.
 */
#include "gaspath/engine/gas_result_lines.h"

#include <numeric>

#include "physics/number_text.h"

namespace vapormc {
namespace {

// The percentage is handed over in hundredths: 47 of 199 becomes 2361, for 23.61 %.
std::string PercentLine(const char* label, std::int64_t count, std::int32_t n) {
  std::string line = label;
  line += mcphysics::TwoDecimalPercentText(static_cast<double>(TruncatedHundredths(count, n)));
  line += " %   ";
  return line;
}

}  // namespace

std::string GasHeaderLine(const GasParameterStore& params) {
  std::string line = "  Eo(kV)=";
  line += params.run.eo_text.text.View();
  line += ";  Gas=";
  line += params.gas.name.text.View();
  line += ";  P(Torr)=";
  line += params.gas.p_text.text.View();
  line += ";  L(mm)=";
  line += params.gas.l_text.text.View();
  line += ";  Traj.No.=";
  line += params.run.n_text.text.View();
  return line;
}

// Multiplying before dividing keeps the two decimals that integer division would otherwise drop. n
// must not be zero.
std::int64_t TruncatedHundredths(std::int64_t count, std::int64_t n) { return count * 10000 / n; }

// The 64-bit start values make both sums run in 64 bits, whatever the bins' own type.
std::int64_t BookedAtAperture(const GasTally& tally) {
  return std::accumulate(tally.pos_bins.begin(), tally.pos_bins.end(), std::int64_t{0}) +
         std::accumulate(tally.neg_bins.begin(), tally.neg_bins.end(), std::int64_t{0});
}

std::string BseAtApertureLine(const GasTally& tally, std::int32_t n) {
  return PercentLine("  BSE (at Aperture Z-position) = ", BookedAtAperture(tally), n);
}

// Only the first fine profile bin counts, so slightly scattered primaries landing in it are
// included.
std::string UnscatteredFractionLine(const GasTally& tally, std::int32_t n) {
  return PercentLine("  Unscattered Fraction = ", tally.profile_fine[0], n);
}

}  // namespace vapormc
