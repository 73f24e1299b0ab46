// A whole run with a fixed seed, compared with its stored tally and the BMP
// that Save As writes of its plot. VAPORMC_WRITE_FIXTURES=1 stores them anew.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "gaspath/app/tests/program_fixture.h"
#include "shell/frame/simulator_description.h"
#include "shell/platform/save_file_dialog.h"

namespace vapormc::testing {
namespace {

// The path points into the source tree, not the build folder, so that newly stored results land
// beside the tests.
const std::filesystem::path kFixtures = std::filesystem::path(MC_SOURCE_DIR) / "gaspath/app/tests/fixtures";

// Binary mode keeps the bytes of a bitmap unchanged. A file that cannot be opened yields an empty
// string, which then fails the comparison.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line per array, the name followed by its counts: bins 3, 0, 1 named pos_bins become
// "pos_bins 3 0 1".
template <class Bins>
std::string Row(const char* name, const Bins& bins) {
  std::string text = name;
  for (const std::int32_t n : bins) text += ' ' + std::to_string(n);
  return text + '\n';
}

std::string TallyText(const GasTally& t) {
  std::string text = "done " + std::to_string(t.done) + "\nbse_at_aperture " + std::to_string(t.bse_at_aperture) + '\n';
  text += Row("profile_coarse", t.profile_coarse);
  text += Row("profile_fine", t.profile_fine);
  text += Row("pos_bins", t.pos_bins);
  text += Row("neg_bins", t.neg_bins);
  text += Row("energy_bins", t.energy_bins);
  return text;
}

// Setting the variable to any value, even an empty one, overwrites the stored file first. The
// temporary stream closes at the end of that statement, so the read below sees the complete data.
// Comparing inside EXPECT_TRUE keeps a whole bitmap out of the failure message.
void Compare(const std::string& actual, const std::filesystem::path& stored) {
  if (std::getenv("VAPORMC_WRITE_FIXTURES") != nullptr) std::ofstream(stored, std::ios::binary) << actual;
  EXPECT_TRUE(actual == ReadAll(stored)) << stored;
}

using WholeRunTest = ProgramTest;

TEST_F(WholeRunTest, AFixedSeedRunGivesTheStoredTallyAndPlot) {
  Start(400, 300);
  // The seed must be in place before the run starts; otherwise the clock's seed would give a
  // different tally each time.
  state().fixed_seed = 1996;
  RunWith([](automation::DialogDriver& d) { d.Paste(kTrajectoriesField, "20"); });
  Compare(TallyText(state().run.tally), kFixtures / "seed_1996_tally.txt");

  const std::filesystem::path bmp = dir_ / "plot.bmp";
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1996_plot.bmp");

  // The view mcsim's --view profile draws of the same run.
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kBeamProfileCommand));
  // The same file can be written again because the plot in it has already been compared.
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "seed_1996_profile.bmp");
}

}  // namespace
}  // namespace vapormc::testing
