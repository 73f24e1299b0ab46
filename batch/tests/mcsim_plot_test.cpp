// mcsim's pictures as a user gets them with no display: the BMP equals the
// window's Save As of the same run (the programs' stored fixtures, which
// their whole-run tests take from the real window), the PNG equals its
// stored fixture, and what cannot be drawn is refused.
// MCSIM_WRITE_FIXTURES=1 stores the PNG fixtures anew.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kSource = MC_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct PlotRun {
  int status;
  std::string err;
};

// A scratch directory of this process: CTest runs the cases side by side.
std::filesystem::path Scratch() {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("mcsim_plot_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs mcsim with no display and a platform setting that would need one.
PlotRun Mcsim(const std::string& args) {
  const std::filesystem::path err = Scratch() / "err";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + std::string(MCSIM_PATH) +
                              " " + args + " >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(err)};
}

// The runs of the programs' whole-run tests, at their 400x300 client unless
// the arguments say otherwise.
constexpr struct {
  const char* name;
  const char* args;
  const char* window_bmp;  // Save As of the window after the same run
} kWindowRuns[] = {
    // The restart question answered No, and Yes until the plot holds the run.
    {"layer_declined", "layer --seed 1997 --size 300x600", "multilayer/app/tests/fixtures/seed_1997_declined.bmp"},
    {"layer_restarted", "layer --seed 1997 --size 300x600 --out-of-plot restart",
     "multilayer/app/tests/fixtures/seed_1997_restarted.bmp"},
    {"layer", "layer --seed 1997 --traj 20", "multilayer/app/tests/fixtures/seed_1997_plot.bmp"},
    {"layer_nbse", "layer --seed 1997 --traj 20 --view nbse", "multilayer/app/tests/fixtures/seed_1997_nbse.bmp"},
    // The window's dialog looks up the atomic weight of Z=13 in aw_data.
    {"gas", "gas --seed 1996 --traj 20 --specimen 13,26.9815,2.69", "gaspath/app/tests/fixtures/seed_1996_plot.bmp"},
    {"gas_profile", "gas --seed 1996 --traj 20 --specimen 13,26.9815,2.69 --view profile",
     "gaspath/app/tests/fixtures/seed_1996_profile.bmp"},
    {"foil", "foil --seed 1995 --traj 60 --tilt 30", "singlescatter/app/tests/fixtures/seed_1995_foil_plot.bmp"},
    {"foil_ebse", "foil --bulk --seed 1996 --eo 15 --traj 40 --view ebse",
     "singlescatter/app/tests/fixtures/seed_1996_bulk_ebse.bmp"},
    {"depth", "depth --seed 1996 --element 29 --eo 20 --traj 5 --bars yes",
     "depthdist/app/tests/fixtures/copper_seed_1996_plot.bmp"},
    {"depth_curves", "depth --seed 1996 --element 29 --eo 20 --traj 5 --bars yes --view curves",
     "depthdist/app/tests/fixtures/copper_seed_1996_curves.bmp"},
};

TEST(McsimPlot, BmpIsTheWindowsSaveAsAndPngTheStoredPicture) {
  for (const auto& run : kWindowRuns) {
    const std::filesystem::path bmp = Scratch() / (std::string(run.name) + ".bmp");
    const std::filesystem::path png = Scratch() / (std::string(run.name) + ".png");
    const std::string args = std::string(run.args);
    const std::string size = args.find("--size") == std::string::npos ? " --size 400x300" : "";
    const PlotRun result = Mcsim(args + size + " --bmp '" + bmp.string() + "' --png '" + png.string() + "'");
    ASSERT_EQ(result.status, 0) << run.args << '\n' << result.err;
    EXPECT_EQ(result.err, "") << run.args;
    EXPECT_TRUE(ReadFile(bmp) == ReadFile(kSource / run.window_bmp)) << run.args;

    const std::filesystem::path stored = kSource / "batch/tests/fixtures" / (std::string(run.name) + ".png");
    if (std::getenv("MCSIM_WRITE_FIXTURES") != nullptr) std::filesystem::copy_file(png, stored,
        std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(ReadFile(png) == ReadFile(stored)) << run.args;
  }
}

TEST(McsimPlot, RefusesWhatItCannotDrawWithStatus2) {
  const std::filesystem::path png = Scratch() / "refused.png";
  const struct {
    const char* args;
    const char* message;
  } kCases[] = {
      {"layer --view curves", "mcsim layer: --view curves is not a result view of this command; it takes nbse or ebse"},
      {"gas --view curves", "mcsim gas: --view curves is not a result view of this command; it takes profile, nbse or ebse"},
      {"depth --view nbse", "mcsim depth: --view nbse is not a result view of this command; it takes curves"},
      {"foil --view profile", "mcsim foil: --view profile is not a result view of this command; it takes nbse or ebse"},
      // The window greys the BSE graphs after a foil run.
      {"foil --view nbse", "mcsim foil: --view nbse shows a bulk run: add --bulk"},
      {"layer --rng counter",
       "mcsim layer: --png and --bmp draw a --rng table run, as the window does; they cannot be used with --rng counter"},
  };
  for (const auto& c : kCases) {
    const PlotRun run = Mcsim(std::string(c.args) + " --png '" + png.string() + "'");
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err, std::string(c.message) + '\n') << c.args;
    EXPECT_FALSE(std::filesystem::exists(png)) << c.args;
  }
  const PlotRun without_file = Mcsim("layer --view nbse");
  EXPECT_EQ(without_file.status, 2);
  EXPECT_EQ(without_file.err, "mcsim layer: --view draws into the --png or --bmp file: give one\n");
  const PlotRun one_file = Mcsim("layer --json '" + png.string() + "' --png '" + png.string() + "'");
  EXPECT_EQ(one_file.status, 2);
  EXPECT_EQ(one_file.err, "mcsim layer: --json and --png cannot both write to the same file\n");
  const PlotRun to_stdout = Mcsim("layer --bmp -");
  EXPECT_EQ(to_stdout.status, 2);
  EXPECT_EQ(to_stdout.err, "mcsim layer: --bmp writes a file; it cannot write to standard output\n");
}

TEST(McsimPlot, AnUnwritablePictureIsReportedWithStatus1AndTheOldFileKept) {
  const std::filesystem::path missing = Scratch() / "no such directory" / "run.png";
  const PlotRun run = Mcsim("layer --seed 1 --traj 5 --png '" + missing.string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mcsim layer: cannot write " + missing.string() + '\n');

  // A target that cannot be replaced stays as it was, with nothing left
  // beside it.
  const std::filesystem::path dir = Scratch() / "taken";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "run.bmp" / "inside");
  const PlotRun taken = Mcsim("layer --seed 1 --traj 5 --bmp '" + (dir / "run.bmp").string() + "'");
  EXPECT_EQ(taken.status, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "run.bmp" / "inside"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

}  // namespace
