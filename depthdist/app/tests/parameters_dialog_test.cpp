// The Parameters dialog: each field's range and warning, the text that comes
// back after a rejected value, the checks at OK and the depth-bar choice.
#include "depthdist/app/tests/depthmc_fixture.h"

namespace depthmc::testing {
namespace {

using ParametersDialogTest = DepthMcTest;

// A rejected value closes the dialog with its range's warning; the dialog
// opens again with the field's previous text.
TEST_F(ParametersDialogTest, ARejectedValueWarnsAndReopensWithThePreviousText) {
  // Most typed values lie just past an end of their range or on an end it excludes: 501 against
  // 500, 23 and 90 on open ends, 1001 against 1000. 2.5 is inside 1 to 1000 but is not whole, and
  // the empty text is refused as well.
  const struct {
    int field;
    std::string_view typed;
    std::string_view warning;
    std::string_view previous;
  } kCases[] = {
      {kEoField, "", "Input a proper value!\n         (1<=Eo<=500)", "10"},
      {kEoField, "0.5", "Input a proper value!\n         (1<=Eo<=500)", "10"},
      {kEoField, "501", "Input a proper value!\n         (1<=Eo<=500)", "10"},
      {kNameField, "Fe (Iron)", "Please use Specimen Selection Dialog\nfor getting a specimen name.", "Si (Silicon)"},
      {kDensityField, "23", "Input a proper value!\n           (0<Rho<23)", "2.34"},
      {kDensityField, "-1", "Input a proper value!\n           (0<Rho<23)", "2.34"},
      {kTiltField, "90", "Input a proper value!\n            (0<=T<90)", "0"},
      {kTrajectoriesField, "2.5", "Input a proper value!\n      (N=1,2,..,1000)", "19"},
      {kTrajectoriesField, "0", "Input a proper value!\n      (N=1,2,..,1000)", "19"},
      {kTrajectoriesField, "1001", "Input a proper value!\n      (N=1,2,..,1000)", "19"},
      {kTakeoffField, "90", "Input a proper value!\n           (0<Phi<90)", "30"},
  };
  Start();
  for (const auto& c : kCases) {
    automation::Reset();
    // Both handlers are queued before the command is sent, because the dialog runs inside
    // SendCommand. The first only pastes and presses no button, so the close and the warning come
    // from the typed text itself; the second meets the reopened dialog.
    automation::OnDialog("PARAMETERS_DLG", [&c](automation::DialogDriver& d) { d.Paste(c.field, c.typed); });
    std::string reopened_with;
    automation::OnDialog("PARAMETERS_DLG", [&](automation::DialogDriver& d) {
      reopened_with = d.Text(c.field);
      d.CloseFromSystemMenu();
    });
    window().SendCommand(kParametersCommand);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.typed;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.warning) << c.typed;
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING");
    EXPECT_EQ(reopened_with, c.previous) << c.typed;
    // Neither the rejected value nor the system-menu close may start a run.
    EXPECT_FALSE(frame_->plot_exists);
  }
  // The empty, 0.5 and 501 rows have all passed by now, so an energy of 10 shows that no rejected
  // number was stored.
  EXPECT_EQ(state().params.e0, 10);
}

// A zero density and a zero take-off angle pass while typed and stop the run
// at OK.
TEST_F(ParametersDialogTest, ZeroDensityOrTakeoffStopsTheRunAtOk) {
  const struct {
    int field;
    std::string_view warning;
  } kCases[] = {{kDensityField, "Input a proper value!\n           (0<Rho<23)"},
                {kTakeoffField, "Input a proper value!\n           (0<Phi<90)"}};
  Start();
  for (const auto& c : kCases) {
    automation::Reset();
    RunWith([&c](automation::DialogDriver& d) { d.Paste(c.field, "0"); });
    ASSERT_EQ(automation::MessageBoxes().size(), 1u);
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.warning);
    EXPECT_FALSE(frame_->plot_exists);
    // A fresh state keeps the density row's 0 from stopping the take-off row with the wrong
    // warning. It also drops the seed set by Start, which no row here needs since no run begins.
    program_.state = {};
  }
}

TEST_F(ParametersDialogTest, TypedValuesAndTheBarChoiceReachTheRun) {
  Start();
  // The flag runs against its name: 1 goes with "No" and 0 with "Yes".
  EXPECT_EQ(state().params.show_phi_bars, 1);
  RunWith([](automation::DialogDriver& d) {
    EXPECT_TRUE(d.IsChecked(kBarsNo));
    d.Type(kEoField, "15");
    d.Type(kTrajectoriesField, "3");
    d.Click(kBarsYes);
    EXPECT_TRUE(d.IsChecked(kBarsYes));
    EXPECT_FALSE(d.IsChecked(kBarsNo));
  });
  EXPECT_EQ(state().params.show_phi_bars, 0);
  EXPECT_EQ(state().params.e0, 15);
  // Silicon runs two lines, the first with 8 trajectories for each one typed and the second with
  // 4, so 3 typed gives 24 + 12 = 36.
  EXPECT_EQ(state().last.run.done, 8 * 3 + 4 * 3);
  EXPECT_EQ(state().last.header, "  Eo(kV)=15;  Specimen=Si (Silicon);  Rho(g/cc)=2.34;  Tilt(deg)=0;  Traj.No.=3");
}

TEST_F(ParametersDialogTest, ARadioClickThenASystemMenuCloseKeepsTheChoice) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
    d.Click(kBarsYes);
    d.CloseFromSystemMenu();
  });
  window().SendCommand(kParametersCommand);
  // 0 is "Yes": the click is kept without OK, while the run needs OK.
  EXPECT_EQ(state().params.show_phi_bars, 0);
  EXPECT_FALSE(frame_->plot_exists);
}

}  // namespace
}  // namespace depthmc::testing
