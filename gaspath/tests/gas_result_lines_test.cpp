/*
 * Compares the result lines as whole strings, including their leading and trailing spaces. The
 * header is built from the parameter texts, and the two percentage lines from tally counts divided
 * by the number of primaries and cut to hundredths.
 */
#include "gaspath/engine/gas_result_lines.h"

#include <gtest/gtest.h>

namespace vapormc {
namespace {

TEST(GasResultLines, HeaderShowsTheTextsAsTyped) {
  GasParameterStore params;
  EXPECT_EQ(GasHeaderLine(params), "  Eo(kV)=10;  Gas=Air;  P(Torr)=2;  L(mm)=20;  Traj.No.=199");
  // The texts are reset without converting them to numbers, so the header must read the texts:
  // 25.0 keeps its zero. Recording 42 completed primaries replaces the trajectory number.
  params.run.eo_text.Reset("25.0");
  params.gas.name.Reset("Water vapour");
  params.gas.p_text.Reset("0.5");
  params.gas.l_text.Reset("7");
  params.RecordCompletedPrimaries(42);
  EXPECT_EQ(GasHeaderLine(params), "  Eo(kV)=25.0;  Gas=Water vapour;  P(Torr)=0.5;  L(mm)=7;  Traj.No.=42");
}

TEST(GasResultLines, PercentagesAreTruncatedHundredths) {
  struct Case {
    std::int64_t count, n, hundredths;
  };
  // One of 100000 is a tenth of a hundredth of a percent and must give 0.
  constexpr Case kCases[] = {
      {47, 199, 2361},  // 2361.8: truncated, not rounded
      {0, 199, 0},
      {199, 199, 10000},
      {1, 100000, 0},
      {100000, 100000, 10000},
      // Quotients whose floating-point form falls just below the whole value.
      {57, 100, 5700},
      {43, 125, 3440},
      {69, 200, 3450},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(TruncatedHundredths(c.count, c.n), c.hundredths) << c.count << " of " << c.n;
}

TEST(GasResultLines, BseAndUnscatteredLines) {
  GasTally tally;
  EXPECT_EQ(BseAtApertureLine(tally, 199), "  BSE (at Aperture Z-position) = 0.00 %   ");
  EXPECT_EQ(UnscatteredFractionLine(tally, 199), "  Unscattered Fraction = 0.00 %   ");
  // The line sums the histograms, as bse_at_aperture stays 0 here: 20 + 7 + 20 = 47 of 199 gives
  // 23.61 %. Index 100 is filled on both sides so that a sum stopping one short fails.
  tally.pos_bins[0] = 20;
  tally.pos_bins[100] = 7;
  tally.neg_bins[100] = 20;
  // The unscattered count is taken from the innermost fine bin.
  tally.profile_fine[0] = 199;
  EXPECT_EQ(BseAtApertureLine(tally, 199), "  BSE (at Aperture Z-position) = 23.61 %   ");
  EXPECT_EQ(UnscatteredFractionLine(tally, 199), "  Unscattered Fraction = 100.00 %   ");
  tally.profile_fine[0] = 57;
  EXPECT_EQ(UnscatteredFractionLine(tally, 100), "  Unscattered Fraction = 57.00 %   ");
}

}  // namespace
}  // namespace vapormc
