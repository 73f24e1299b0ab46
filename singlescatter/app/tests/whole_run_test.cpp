// Whole runs with a fixed seed, a foil and a bulk specimen, compared with
// their stored tallies and the BMP that Save As writes of the foil's plot.
// FOILMC_WRITE_FIXTURES=1 stores them anew.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/frame/simulator_description.h"
#include "shell/platform/save_file_dialog.h"
#include "singlescatter/app/tests/program_fixture.h"

namespace foilmc::testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(MC_SOURCE_DIR) / "singlescatter/app/tests/fixtures";

// Binary mode keeps every byte as stored. A file that can't be opened reads as an empty string, so
// a missing fixture shows up as a failed comparison, not an exception.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TallyText(const FoilRun& run) {
  const FoilTally& t = run.tally;
  std::string text = "done " + std::to_string(t.done) + "\nbse " + std::to_string(t.bse) + "\nspatial";
  // The negative side is written from bin 100 down to 1 and the positive from 0 up to 100, giving
  // 201 counts in order of position; neg_bins[0] is left out.
  for (int b = 100; b > 0; --b) text += ' ' + std::to_string(t.neg_bins[b]);
  for (int b = 0; b <= 100; ++b) text += ' ' + std::to_string(t.pos_bins[b]);
  text += "\nenergy";
  for (const std::int32_t n : t.energy_bins) text += ' ' + std::to_string(n);
  text += "\ntransmitted";
  for (int k = 0; k < 100; ++k) text += ' ' + std::to_string(t.transmitted_bins[k]);
  text += "\nbroadening " + std::to_string(ComputeBroadening(t, t.done, run.bin_t));
  return text + '\n';
}

void Compare(const std::string& actual, const std::filesystem::path& stored) {
  // Any value of the variable, even 0, overwrites the fixture. The temporary stream closes at the
  // end of this statement, so the read below sees the complete new file.
  if (std::getenv("FOILMC_WRITE_FIXTURES") != nullptr) std::ofstream(stored, std::ios::binary) << actual;
  // Comparing inside EXPECT_TRUE makes a failure print the path instead of the whole contents,
  // which may be a bitmap.
  EXPECT_TRUE(actual == ReadAll(stored)) << stored;
}

using WholeRunTest = ProgramTest;

TEST_F(WholeRunTest, AFixedSeedFoilRunGivesTheStoredTallyAndPlot) {
  Start(400, 300);
  // Set after Start, which puts its own seed of 4321 in the state.
  state().fixed_seed = 1995;
  RunWith([](automation::DialogDriver& d) {
    d.Paste(kTrajectoriesField, "60");
    d.Paste(kTiltField, "30");
  });
  Compare(TallyText(state().run), kFixtures / "seed_1995_foil_tally.txt");

  const std::filesystem::path bmp = dir_ / "plot.bmp";
  // The answer is queued first because the command below opens the dialog that takes it.
  automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1995_foil_plot.bmp");
}

TEST_F(WholeRunTest, AFixedSeedBulkRunGivesTheStoredTally) {
  Start(400, 300);
  state().fixed_seed = 1996;
  RunBulk("15", "40");
  Compare(TallyText(state().run), kFixtures / "seed_1996_bulk_tally.txt");

  // The view mcsim's --view ebse draws of the same run.
  const std::filesystem::path bmp = dir_ / "ebse.bmp";
  // The menu item is enabled by a bulk run, and choosing it before Save As puts the graph in the
  // saved picture.
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kEnergyDistributionCommand));
  automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1996_bulk_ebse.bmp");
}

}  // namespace
}  // namespace foilmc::testing
