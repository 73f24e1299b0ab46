// A whole run with a fixed seed, compared with its stored tally and the BMP
// that Save As writes of its plot. DEPTHMC_WRITE_FIXTURES=1 stores them anew.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "depthdist/app/tests/depthmc_fixture.h"
#include "shell/platform/save_file_dialog.h"

namespace depthmc::testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(MC_SOURCE_DIR) / "depthdist/app/tests/fixtures";

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts exactly, bins to 17 significant digits.
std::string TallyText(const DepthRun& run) {
  std::string text = "done " + std::to_string(run.done) + "\nbackscattered " + std::to_string(run.backscattered) +
                     "\nplanned " + std::to_string(run.planned_sum) + '\n';
  for (int l = 0; l < kLineCount; ++l) {
    text += std::string(LineName(static_cast<XrayLine>(l)));
    for (const double b : run.lines[l].stored) {
      char cell[32];
      std::snprintf(cell, sizeof cell, " %.17g", b);
      text += cell;
    }
    text += '\n';
  }
  return text;
}

void Compare(const std::string& actual, const std::filesystem::path& stored) {
  if (std::getenv("DEPTHMC_WRITE_FIXTURES") != nullptr) std::ofstream(stored, std::ios::binary) << actual;
  EXPECT_TRUE(actual == ReadAll(stored)) << stored;
}

using WholeRunTest = DepthMcTest;

TEST_F(WholeRunTest, AFixedSeedRunGivesTheStoredTallyAndPlot) {
  Start(400, 300);
  state().fixed_seed = 1996;
  Select(29);
  RunWith([](automation::DialogDriver& d) {
    d.Paste(kEoField, "20");
    d.Paste(kTrajectoriesField, "5");
    d.Click(kBarsYes);
  });
  Compare(TallyText(state().last.run), kFixtures / "copper_seed_1996_tally.txt");

  const std::filesystem::path bmp = dir_ / "plot.bmp";
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "copper_seed_1996_plot.bmp");

  // The view mcsim's --view curves draws of the same run.
  ASSERT_TRUE(automation::ChooseMenuItem(window(), kPhiChiCommand));
  platform::automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(window(), shell::kSaveAsCommand));
  Compare(ReadAll(bmp), kFixtures / "copper_seed_1996_curves.bmp");
}

}  // namespace
}  // namespace depthmc::testing
