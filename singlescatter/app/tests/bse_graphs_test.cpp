// N(BSE) and E(BSE) after a bulk run: enabled by it, greyed by a foil run,
// headed by the run's header.
#include "singlescatter/app/bse_views.h"

#include "singlescatter/app/tests/program_fixture.h"
#include "physics/number_text.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc::testing {
namespace {

using BseGraphTest = ProgramTest;

// Counts exact pure blue only; a blended or slightly different shade is not counted.
int BluePixelCount(const platform::Surface& s) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.GetPixel({x, y}) == platform::Rgb(0, 0, 255);
  return n;
}

// Goes through three states in order: no run yet, a foil run, a bulk run. The foil run must come
// first, since it would grey the commands again.
TEST_F(BseGraphTest, TheGraphsFollowABulkRunOnly) {
  Start();
  platform::Window& window = frame_->window();
  EXPECT_FALSE(automation::ChooseMenuItem(window, kSpatialDistributionCommand));
  RunDefaults();
  EXPECT_FALSE(automation::ChooseMenuItem(window, kEnergyDistributionCommand)) << "grey after a foil run";

  RunBulk("20", "200");
  const std::string header = "  Eo(kV)=20;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=200";
  // Built from the run's own tally, so the expected line follows whatever number of electrons came
  // back.
  const std::string coefficient = mcphysics::BsCoefficientLine(state().run.tally.bse, 200);
  // Without a single backscattered electron the graphs could have no blue to find, so the test
  // stops here instead of failing later with a less clear message.
  ASSERT_GT(state().run.tally.bse, 0);
  for (const int command : {kSpatialDistributionCommand, kEnergyDistributionCommand}) {
    ASSERT_TRUE(automation::ChooseMenuItem(window, command)) << command;
    EXPECT_TRUE(ShowsText({5, 30}, header)) << command;
    EXPECT_TRUE(ShowsText({330, 575}, coefficient)) << command;
    EXPECT_GT(BluePixelCount(window.ClientSurface()), 0) << command;
    EXPECT_TRUE(frame_->offscreen.bitmap.has_value()) << command;
  }
}

TEST_F(BseGraphTest, TheHeaderNamesALibrarySpecimenAsTheRunDid) {
  Start();
  params().specimen_name.Reset("Pure aluminium");
  // Name and flag are set before the run, because the run takes its header from them. The view
  // opened afterwards must still show the name, even though a run clears the flag.
  params().from_library = true;
  RunBulk("20", "10");
  ShowBseSpatial(*frame_, state());
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=20;  Specimen=Pure aluminium;  Tilt(deg)=0;  Traj.No.=10"));
}

}  // namespace
}  // namespace foilmc::testing
