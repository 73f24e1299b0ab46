// DEPTHMC's frame as its description makes it: menu states, hints, tools and
// help boxes.
#include "depthdist/app/tests/depthmc_fixture.h"
#include "shell/platform/launch.h"

namespace depthmc::testing {
namespace {

using WindowTest = DepthMcTest;

TEST_F(WindowTest, TheCurvesCommandIsGreyUntilTheFirstRun) {
  Start();
  EXPECT_EQ(window().Caption(), "Phi-Ro-Z Monte Carlo Simulation");
  EXPECT_FALSE(automation::ChooseMenuItem(window(), kPhiChiCommand));
  EXPECT_FALSE(automation::ChooseMenuItem(window(), shell::kSaveAsCommand));
  RunDefaults();
  EXPECT_TRUE(frame_->plot_exists);
  EXPECT_TRUE(window().IsMenuItemEnabled(kPhiChiCommand));
}

TEST_F(WindowTest, HintsNameTheButtonsAndThePlotButtonsOnlyWithAPlot) {
  Start();
  const struct {
    int x;
    std::string_view before_run, after_run;
  } kCases[] = {{30, "", "Save As"}, {120, "Specimen", "Specimen"}, {150, "Parameters", "Parameters"},
                {190, "", "Phi(Ro*Z)"}};
  for (const auto& c : kCases) {
    frame_->hint_text.clear();
    automation::MoveMouse(window(), {c.x, 10});
    EXPECT_EQ(frame_->hint_text, c.before_run) << c.x;
  }
  RunDefaults();
  window().Update();
  for (const auto& c : kCases) {
    automation::MoveMouse(window(), {c.x, 10});
    EXPECT_EQ(frame_->hint_text, c.after_run) << c.x;
  }
}

TEST_F(WindowTest, ToolsStartTheirProgramsAndHelpShowsItsBoxes) {
  Start();
  automation::RecordLaunches(true);
  for (const int id : {109, 110, 111}) automation::ChooseMenuItem(window(), id);
  ASSERT_EQ(automation::Launches().size(), 3u);
  EXPECT_EQ(automation::Launches()[0].file_name, "elemxray2.exe");
  EXPECT_EQ(automation::Launches()[1].file_name, "snapimg2.exe");
  EXPECT_EQ(automation::Launches()[2].file_name, "picview2.exe");
  for (const int id : {112, 113, 114}) automation::ChooseMenuItem(window(), id);
  // Launches are only recorded, so the tools' failure boxes come first.
  ASSERT_GE(automation::MessageBoxes().size(), 3u);
  const std::vector<automation::MessageBoxRecord> boxes(automation::MessageBoxes().end() - 3,
                                                         automation::MessageBoxes().end());
  EXPECT_EQ(boxes[0].caption, "About");
  EXPECT_NE(boxes[0].text.find("\n Reort bugs and suggestions would be appreciated.\n\nSeptember, 1996\n"),
            std::string::npos);
  EXPECT_EQ(boxes[1].caption, "How to Use");
  EXPECT_EQ(boxes[2].caption, "Version");
  EXPECT_EQ(boxes[2].text.rfind("        Phi-Ro-Z\nMonte Carlo Simulation\n\n       Version 1.59E\n\n", 0), 0u);
}

}  // namespace
}  // namespace depthmc::testing
