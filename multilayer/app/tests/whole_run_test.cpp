// A whole run with a fixed seed, compared with its stored tally and the BMP
// that Save As writes of its plot. LAYERMC_WRITE_FIXTURES=1 stores them anew.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/frame/simulator_description.h"
#include "shell/platform/save_file_dialog.h"

namespace layermc::testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(MC_SOURCE_DIR) / "multilayer/app/tests/fixtures";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TallyText(const BseTally& t) {
  std::string text = "done " + std::to_string(t.done) + "\nbse " + std::to_string(t.bse) + "\nspatial";
  for (int b = 100; b > 0; --b) text += ' ' + std::to_string(t.neg_bins[b]);
  for (int b = 0; b <= 100; ++b) text += ' ' + std::to_string(t.pos_bins[b]);
  text += "\nenergy";
  for (const std::int32_t n : t.energy_bins) text += ' ' + std::to_string(n);
  return text + '\n';
}

void Compare(const std::string& actual, const std::filesystem::path& stored) {
  if (std::getenv("LAYERMC_WRITE_FIXTURES") != nullptr) std::ofstream(stored, std::ios::binary) << actual;
  EXPECT_TRUE(actual == ReadAll(stored)) << stored;
}

class WholeRunTest : public ProgramTest {
 protected:
  // Runs the defaults with every restart question answered `answer`, and
  // saves the plot to `bmp`.
  void RunAnsweringRestart(int answer, const std::filesystem::path& bmp) {
    for (int i = 0; i < 20; ++i) automation::AnswerNextMessageBox(answer);
    RunDefaults();
    EXPECT_FALSE(automation::MessageBoxes().empty());
    for (const automation::MessageBoxRecord& box : automation::MessageBoxes())
      EXPECT_EQ(box.text, "Restart MC calculation\nafter adjusting scale?");
    platform::automation::AnswerNextSaveDialog(bmp.string());
    ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  }
};

TEST_F(WholeRunTest, AFixedSeedRunGivesTheStoredTallyAndPlot) {
  Start(400, 300);
  state().fixed_seed = 1997;
  RunWith([](automation::DialogDriver& d) { d.Type(kTrajectoriesField, "20"); });
  Compare(TallyText(state().run.tally), kFixtures / "seed_1997_tally.txt");

  const std::filesystem::path bmp = dir_ / "plot.bmp";
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1997_plot.bmp");

  // The view mcsim's --view nbse draws of the same run.
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kSpatialDistributionCommand));
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1997_nbse.bmp");
}

// A trajectory leaves the narrow plot of the defaults: the plot after the
// answer No (drawn on over the question's escape text), and after Yes until
// the plot holds the run; mcsim's --out-of-plot continue and restart draw
// the same.
TEST_F(WholeRunTest, AnsweringNoToTheRestartGivesTheStoredPlot) {
  Start(300, 600);
  state().fixed_seed = 1997;
  RunAnsweringRestart(platform::kIdNo, dir_ / "plot.bmp");
  Compare(ReadAll(dir_ / "plot.bmp"), kFixtures / "seed_1997_declined.bmp");
}

TEST_F(WholeRunTest, AnsweringYesToTheRestartsGivesTheStoredPlot) {
  Start(300, 600);
  state().fixed_seed = 1997;
  RunAnsweringRestart(platform::kIdYes, dir_ / "plot.bmp");
  Compare(ReadAll(dir_ / "plot.bmp"), kFixtures / "seed_1997_restarted.bmp");
}

}  // namespace
}  // namespace layermc::testing
