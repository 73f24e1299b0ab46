// The run in the window, driven through the parameters dialog.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "multilayer/app/run_simulation.h"
#include "multilayer/app/tests/program_fixture.h"
#include "multilayer/engine/layer_simulation.h"
#include "multilayer/engine/result_lines.h"
#include "physics/number_text.h"
#include "shell/records/element_record.h"
#include "simcore/substrate_depth.h"

namespace layermc::testing {
namespace {

using RunSimulationTest = ProgramTest;

constexpr char kRestartQuestion[] = "Restart MC calculation\nafter adjusting scale?";

int CountBoxes(std::string_view text) {
  int n = 0;
  for (const automation::MessageBoxRecord& box : automation::MessageBoxes()) n += box.text == text;
  return n;
}

bool DialogOpened(std::string_view name) {
  for (const automation::DialogRecord& record : automation::Dialogs())
    if (record.name == name) return true;
  return false;
}

double SiliconDensity() { return mcshell::ReadElementValue(kDataDir / "aro_data", 14, mcshell::kDensityRange).value; }

TEST_F(RunSimulationTest, AFreshRunWithTheDefaults) {
  Start();
  RunDefaults();
  const LayerRun& run = state().run;
  EXPECT_FALSE(DialogOpened("SCALECONTROL_DLG"));
  EXPECT_TRUE(frame_->plot_exists);
  EXPECT_EQ(run.tally.done, 199);
  // Showing the substrate page looked its density up in "aro_data".
  EXPECT_EQ(params().layers[3].rho, SiliconDensity());
  EXPECT_DOUBLE_EQ(run.thick[3], 700 * std::pow(15.0, 1.66) / SiliconDensity());
  EXPECT_EQ(state().memory.previous_e0, 15);
  EXPECT_EQ(state().memory.previous_depth, run.thick[3]);
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=199"));
  EXPECT_TRUE(ShowsText({330, 575}, mcphysics::BsCoefficientLine(run.tally.bse, 199)));
  // The three films: carbon tall enough for its own label, aluminium and
  // tungsten under 20 pixels and listed below the substrate line.
  const PlotGeometry& g = run.geometry;
  EXPECT_TRUE(ShowsText({30, g.top_y[1] + 2}, "7000 A"));
  EXPECT_TRUE(ShowsText({30, g.top_y[3] + 2}, "1500 A (1)"));
  EXPECT_TRUE(ShowsText({30, g.top_y[3] + 18}, "1000 A (3)"));
  for (const int id : {kParameterTableCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
    EXPECT_TRUE(frame_->window().IsMenuItemEnabled(id)) << id;
  EXPECT_TRUE(frame_->offscreen.bitmap.has_value());
}

TEST_F(RunSimulationTest, FilmLabels) {
  const struct {
    double thickness;
    int film;
    bool below;
    const char* label;
  } kCases[] = {{1500, 0, false, "1500 A"}, {50, 1, true, "50 A (2)"}, {12.5, 2, false, "13 A"}};
  for (const auto& c : kCases) EXPECT_EQ(FilmLabel(c.thickness, c.film, c.below), c.label) << c.label;
}

// Films under 20 pixels high are listed below the substrate line in order:
// a 50 angstrom second film, then the 1000 angstrom tungsten.
TEST_F(RunSimulationTest, ThinFilmLabelGoesBelowTheLastBoundary) {
  Start();
  RunWith([](automation::DialogDriver& d) {
    d.Type(kTrajectoriesField, "3");
    d.Click(kNextButton);
    d.Type(kThicknessField, "50");
  });
  const PlotGeometry& g = state().run.geometry;
  EXPECT_TRUE(ShowsText({30, g.top_y[0] + 2}, "1500 A"));
  EXPECT_TRUE(ShowsText({30, g.top_y[3] + 2}, "50 A (2)"));
  EXPECT_TRUE(ShowsText({30, g.top_y[3] + 18}, "1000 A (3)"));
}

TEST_F(RunSimulationTest, ALowerBeamVoltageAsksForTheScale) {
  Start();
  RunDefaults();
  const double first_depth = state().run.thick[3];
  bool auto_scale_selected = false;
  automation::OnDialog("SCALECONTROL_DLG", [&](automation::DialogDriver& d) {
    auto_scale_selected = d.IsChecked(154) && !d.IsChecked(155);
    d.Click(155);
    d.Click(platform::kIdOk);
  });
  RunWith([](automation::DialogDriver& d) { d.Type(kEoField, "10"); });
  EXPECT_TRUE(auto_scale_selected);
  EXPECT_EQ(state().run.thick[3], first_depth);
  EXPECT_EQ(state().memory.previous_e0, 15);
  EXPECT_EQ(state().memory.previous_depth, first_depth);
  EXPECT_FALSE(state().memory.same_scale);

  // An equal beam voltage asks nothing.
  automation::Reset();
  RunWith([](automation::DialogDriver& d) { d.Type(kEoField, "15"); });
  EXPECT_FALSE(DialogOpened("SCALECONTROL_DLG"));
}

TEST_F(RunSimulationTest, ClosingTheScaleDialogAbandonsTheRun) {
  Start();
  RunDefaults();
  const std::int32_t bse = state().run.tally.bse;
  RunWith([](automation::DialogDriver& d) {
    d.Type(kEoField, "10");
    d.Type(kTrajectoriesField, "7");
  });  // the scale dialog, unscripted, is closed from its system menu
  EXPECT_EQ(state().run.tally.done, 199);
  EXPECT_EQ(state().run.tally.bse, bse);
  EXPECT_EQ(state().memory.previous_e0, 15);

  automation::Reset();
  automation::FailNextDialog("SCALECONTROL_DLG");
  RunWith([](automation::DialogDriver&) {});
  EXPECT_EQ(state().run.tally.done, 199);
  ASSERT_FALSE(automation::MessageBoxes().empty());
  EXPECT_EQ(automation::MessageBoxes().back().text, "Unable to display dialog");
}

// Counts the key polls of a headless replay, so that Escape can be pressed
// at the last poll of a chosen trajectory.
struct PollCounter {
  std::uint16_t seed;
  long polls = 0;
  std::vector<long> polls_at_end;  // polls since the run began, at the start and after each trajectory
  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const LayerRun&) { polls_at_end.assign(1, polls); }
  void DrawSegment(const Segment&) {}
  bool PollEscape() {
    ++polls;
    return false;
  }
  bool AskRestart() { return true; }  // the unanswered box's first button
  void TrajectoryFinished(const LayerRun&) { polls_at_end.push_back(polls); }
};

TEST_F(RunSimulationTest, EscapeDuringThe51stTrajectory) {
  Start();
  RunDefaults();
  ParameterStore replay = params();
  LayerRun run;
  RunMemory memory;
  PollCounter counter{*state().fixed_seed, 0, {}};
  RunLayerSimulation(replay, memory, 800, 600, run, counter);
  ASSERT_GT(counter.polls_at_end[51], counter.polls_at_end[50]);

  automation::Reset();
  const long press_at = counter.polls_at_end[51];  // polls of earlier attempts included
  automation::OnDialog("PARAMETERS_DLG", [press_at](automation::DialogDriver& d) {
    ConfirmFromSubstrate(d);
    automation::PressEscapeAtPoll(static_cast<int>(press_at));
  });
  Parameters();
  EXPECT_EQ(state().run.tally.done, 51);
  EXPECT_EQ(params().run.tn, 51);
  EXPECT_EQ(params().run.tn_text.text.View(), "51");
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=51"));
  EXPECT_TRUE(ShowsText({330, 575}, mcphysics::BsCoefficientLine(state().run.tally.bse, 51)));
}

// A narrow window makes trajectories leave the plot: Yes, Yes, then No.
TEST_F(RunSimulationTest, TwoRestartsDeepenTheSubstrateByTwoAndAQuarter) {
  Start(300, 600);
  for (const int answer : {platform::kIdYes, platform::kIdYes, platform::kIdNo})
    automation::AnswerNextMessageBox(answer);
  RunDefaults();
  EXPECT_EQ(CountBoxes(kRestartQuestion), 3);
  EXPECT_DOUBLE_EQ(state().run.thick[3], 2.25 * simcore::AutoSubstrateDepth(15, params().layers[3].rho));
  EXPECT_EQ(state().run.tally.done, 199);
  EXPECT_EQ(state().memory.previous_depth, state().run.thick[3]);
}

// Escape is no answer to the restart question, and the press that met the
// box does not interrupt the attempt after it.
TEST_F(RunSimulationTest, EscapeAtTheRestartQuestionIsNoAnswer) {
  Start(300, 600);
  automation::PressEscapeAtNextMessageBox();
  for (const int answer : {platform::kIdYes, platform::kIdYes, platform::kIdNo})
    automation::AnswerNextMessageBox(answer);
  RunDefaults();
  ASSERT_EQ(CountBoxes(kRestartQuestion), 3);
  EXPECT_EQ(automation::MessageBoxes()[0].answer, platform::kIdYes);
  EXPECT_DOUBLE_EQ(state().run.thick[3], 2.25 * simcore::AutoSubstrateDepth(15, params().layers[3].rho));
  EXPECT_EQ(state().run.tally.done, 199);
}

// A close request during a run stops it as Escape does; the window closes
// once the run has ended.
TEST_F(RunSimulationTest, ClosingTheWindowDuringARunStopsItAndThenCloses) {
  Start();
  platform::Window& window = frame_->window();
  automation::OnDialog("PARAMETERS_DLG", [&window](automation::DialogDriver& d) {
    ConfirmFromSubstrate(d);
    automation::CloseAtPoll(window, 20);
  });
  Parameters();
  EXPECT_GT(state().run.tally.done, 0);
  EXPECT_LT(state().run.tally.done, 199);
  EXPECT_EQ(params().run.tn, state().run.tally.done);
  EXPECT_TRUE(window.IsDestroyed());
}

}  // namespace
}  // namespace layermc::testing
