// The parameter table: its layout after a run and the narrow-window warning.
#include "multilayer/app/parameter_table.h"

#include "multilayer/app/tests/program_fixture.h"
#include "shell/platform/font.h"

namespace layermc::testing {
namespace {

using ParameterTableTest = ProgramTest;

// The refusal test compares this text whole with the box, so its line break and closing full stop
// count as much as its words.
constexpr char kExpandWarning[] = "Please expand the window\nso as to display the parameter table.";

// Built from the default font's metrics, so the expected cell positions and the smallest accepted
// height follow whatever font the platform supplies instead of fixed pixel values.
int RowHeight() {
  const platform::FontMetrics m = platform::Font::Default().Metrics();
  return m.height + m.external_leading + 1;
}

TEST_F(ParameterTableTest, TheRowsOfARun) {
  Start();
  RunWith([](automation::DialogDriver& d) {
    d.Type(kTrajectoriesField, "5");
    // The weight changes from the default while the atomic number stays 13, so the "27" expected
    // in row 1 can only come from this entry.
    d.Paste(kAtomicWeightField, "27");
  });
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kParameterTableCommand));
  EXPECT_TRUE(automation::MessageBoxes().empty());
  const int x0 = (800 - kTableWidth) / 2;
  const int h = RowHeight();
  const int inset = platform::Font::Default().Metrics().external_leading + 1;
  const struct {
    int row, x;
    const char* text;
  } kCells[] = {
      {0, x0 + 4, "No."},          {0, x0 + 73 + 4, "Material"},   {1, x0 + 4, "1st Film"},
      {1, x0 + 73 + 4, "Name Unknown"}, {1, x0 + 227 + 4, "13"}, {1, x0 + 308 + 4, "27"},
      {1, x0 + 470 + 4, "1500"},   {2, x0 + 73 + 4, "Carbon"},    {4, x0 + 4, "Substrate"},
  };
  // Row 0 holds the headings and starts at y = 60; with three films the substrate is row 4. A text
  // in row 2 is therefore expected at y = 60 + 2 * h + inset, four pixels right of its column's
  // left edge.
  for (const auto& c : kCells) EXPECT_TRUE(ShowsText({c.x, 60 + c.row * h + inset}, c.text)) << c.text;
  EXPECT_TRUE(ShowsText({800 / 2 - 140, 40}, "Parameters for Monte Carlo Simulation"));
  EXPECT_TRUE(frame_->offscreen.bitmap.has_value());
}

// The dialog converts the slots' numbers afresh whenever it opens; leaving it
// without a run must not change what the table shows of the last run.
TEST_F(ParameterTableTest, ADialogLeftWithoutARunLeavesTheTableAsTheRunWas) {
  const struct {
    const char* how;
    automation::DialogScript leave;
  } kCases[] = {
      {"closed", [](automation::DialogDriver& d) { d.CloseFromSystemMenu(); }},
      {"Eo refused at OK",
       [](automation::DialogDriver& d) {
         // A voltage below 0.5 raises no warning while it is entered, only at OK, so this case
         // gets as far as the substrate page before it is turned down.
         d.Paste(kEoField, "0.3");
         ConfirmFromSubstrate(d);
       }},
  };
  const int x0 = (800 - kTableWidth) / 2;
  const int h = RowHeight();
  const int inset = platform::Font::Default().Metrics().external_leading + 1;
  Start();
  // One run serves both cases: each then leaves the dialog in its own way and must find the same
  // table.
  RunWith([](automation::DialogDriver& d) { d.Type(kTrajectoriesField, "5"); });
  for (const auto& c : kCases) {
    automation::Reset();
    automation::OnDialog("PARAMETERS_DLG", c.leave);
    Parameters();
    ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kParameterTableCommand)) << c.how;
    const struct {
      int row, x;
      const char* text;
    } kCells[] = {
        {2, x0 + 227 + 4, "6"},    {2, x0 + 308 + 4, "12.011"}, {2, x0 + 389 + 4, "2.25"},
        {2, x0 + 470 + 4, "7000"}, {4, x0 + 227 + 4, "14"},
    };
    // Row 2 is the carbon film and row 4 the substrate, so slots other than the page first shown
    // are covered too.
    for (const auto& cell : kCells)
      EXPECT_TRUE(ShowsText({cell.x, 60 + cell.row * h + inset}, cell.text)) << c.how << ": " << cell.text;
  }
}

TEST_F(ParameterTableTest, TooSmallAWindowIsRefused) {
  const int h = RowHeight();
  // The table needs a heading row, one row for each film and a substrate row below y = 60. Nine
  // films make 11 rows, so a client height of 11 * h + 60 is just enough and one pixel less is
  // refused.
  const struct {
    int width, height, ln;
    bool warns;
  } kCases[] = {
      {552, 600, 3, true},  {553, 600, 3, false},  // x0 = 0 is too narrow
      {800, 11 * h + 59, 9, true}, {800, 11 * h + 60, 9, false},
  };
  Start();
  for (const auto& c : kCases) {
    automation::Reset();
    SetClientSize(c.width, c.height);
    // The film count goes straight into the last run's parameters, which the table reads, so no
    // dialog or run is needed for each size.
    state().last_run_params.run.ln = static_cast<std::int16_t>(c.ln);
    ShowParameterTable(*frame_, state());
    EXPECT_EQ(automation::MessageBoxes().size(), c.warns ? 1u : 0u) << c.width << "x" << c.height;
    if (c.warns) {
      EXPECT_EQ(automation::MessageBoxes()[0].text, kExpandWarning);
      EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
      // The third case follows an accepted size, so a bitmap left over from that table would show
      // up here.
      EXPECT_FALSE(frame_->offscreen.bitmap.has_value());
    }
  }
}

}  // namespace
}  // namespace layermc::testing
