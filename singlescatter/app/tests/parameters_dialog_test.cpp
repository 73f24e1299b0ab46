// The parameters dialog and its driver: the Bulk/Foil choice, per-change
// checks with the reopen-and-restore cycle, the confirmation checks and the
// element lookups.
#include <string>

#include "singlescatter/app/tests/program_fixture.h"

namespace foilmc::testing {
namespace {

using ParametersDialogTest = ProgramTest;
using automation::DialogDriver;

// What a reopened dialog showed.
struct Reopened {
  std::string text;
  bool bulk_checked = false;
  bool foil_checked = false;
};

void ReadOnReopen(int id, Reopened& shown) {
  automation::OnDialog("PARAMETERS_DLG", [id, &shown](DialogDriver& d) {
    shown = {d.Text(id), d.IsChecked(kBulkRadio), d.IsChecked(kFoilRadio)};
    d.CloseFromSystemMenu();
  });
}

TEST_F(ParametersDialogTest, TheDefaultsShowAFoil) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    const struct {
      int id;
      const char* text;
    } kFields[] = {{kEoField, "10"},     {kAtomicNumberField, "13"}, {kAtomicWeightField, "26.9815"},
                   {kDensityField, "2.69"}, {kThicknessField, "500"},  {kTiltField, "0"},
                   {kTrajectoriesField, "19"}};
    for (const auto& f : kFields) EXPECT_EQ(d.Text(f.id), f.text) << f.id;
    EXPECT_TRUE(d.IsChecked(kFoilRadio));
    EXPECT_FALSE(d.IsChecked(kBulkRadio));
    d.CloseFromSystemMenu();
  });
  Parameters();
  EXPECT_TRUE(automation::MessageBoxes().empty());
  EXPECT_FALSE(frame_->plot_exists);
}

// Each rejected entry names its range, and the dialog reopens in the mode
// that was showing with the field's previous text.
TEST_F(ParametersDialogTest, ARejectedValueIsNamedAndTheOldTextReturns) {
  Start();
  const struct {
    bool bulk;
    int field;
    const char* entry;
    const char* message;
    const char* restored;
  } kCases[] = {
      {false, kEoField, "501", "Input a proper value!\n       (0.5<=Eo<=500)", "10"},
      {false, kAtomicNumberField, "100", "Input a proper value!\n           (1<=Z<=99)", "13"},
      {false, kAtomicNumberField, "0", "Input a proper value!\n           (1<=Z<=99)", "13"},
      {false, kAtomicWeightField, "0.5", "Input a proper value!\n           (1<=W<=260)", "26.9815"},
      {false, kDensityField, "23", "Input a proper value!\n           (0<Rho<23)", "2.69"},
      {false, kThicknessField, "50001", "Input a proper value!\n         (0<t<=50000)", "500"},
      {false, kTiltField, "90", "Input a proper value!\n            (0<=T<90)", "0"},
      {false, kTrajectoriesField, "", "Input a proper value!\n    (N=1,2,..,100000)", "19"},
      {false, kTrajectoriesField, "2.5", "Input a proper value!\n    (N=1,2,..,100000)", "19"},
      {false, kTrajectoriesField, "100001", "Input a proper value!\n    (N=1,2,..,100000)", "19"},
      {true, kEoField, "600", "Input a proper value!\n       (0.5<=Eo<=500)", "10"},
      {true, kThicknessField, "5", "Do not input a value!\nBecause no effective for Bulk.", "NO USE"},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    params().bulk_mode = false;
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) {
      if (c.bulk) d.Click(kBulkRadio);
      c.field == kThicknessField && c.bulk ? d.Type(c.field, c.entry) : d.Paste(c.field, c.entry);
    });
    Reopened shown;
    ReadOnReopen(c.field, shown);
    Parameters();
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.field << " " << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING") << c.entry;
    EXPECT_EQ(shown.text, c.restored) << c.field << " " << c.entry;
    EXPECT_EQ(shown.bulk_checked, c.bulk) << c.field << " " << c.entry;
    EXPECT_EQ(shown.foil_checked, !c.bulk) << c.field << " " << c.entry;
  }
  EXPECT_FALSE(frame_->plot_exists);
}

TEST_F(ParametersDialogTest, TheRadiosSwitchTheThicknessFieldAndAClickDecidesTheModeEvenWhenClosed) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Paste(kThicknessField, "800");
    d.Click(kBulkRadio);
    EXPECT_EQ(d.Text(kThicknessField), "NO USE");
    EXPECT_TRUE(d.IsChecked(kBulkRadio));
    // Back to the foil: the thickness as it was when the dialog opened.
    d.Click(kFoilRadio);
    EXPECT_EQ(d.Text(kThicknessField), "500");
    d.Click(kBulkRadio);
    d.CloseFromSystemMenu();
  });
  Parameters();
  EXPECT_TRUE(params().bulk_mode);
  EXPECT_EQ(params().thickness_text.text.View(), "500");

  Reopened shown;
  ReadOnReopen(kThicknessField, shown);
  Parameters();
  EXPECT_EQ(shown.text, "NO USE");
  EXPECT_TRUE(shown.bulk_checked);

  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Click(kFoilRadio);
    d.CloseFromSystemMenu();
  });
  Parameters();
  EXPECT_FALSE(params().bulk_mode);
  EXPECT_FALSE(frame_->plot_exists);
}

TEST_F(ParametersDialogTest, ConfirmationRefusesALowBeamVoltageAZeroDensityOrAZeroFoil) {
  Start();
  const struct {
    bool bulk;
    int field;
    const char* entry;
    const char* message;  // nullptr: the run goes ahead
  } kCases[] = {
      {false, kEoField, "0.3", "Input a proper value!\n       (0.5<=Eo<=500)"},
      {false, kDensityField, "0", "Input a proper value!\n           (0<Rho<23)"},
      {false, kThicknessField, "0", "Input a proper value!\n         (0<t<=50000)"},
      {true, kEoField, "0.3", "Input a proper value!\n       (0.5<=Eo<=500)"},
      {true, kDensityField, "0", "Input a proper value!\n           (0<Rho<23)"},
      {false, kThicknessField, "0.5", nullptr},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    DrawOnOutOfPlot();
    params() = FoilParameterStore();
    frame_->plot_exists = false;
    RunWith([&c](DialogDriver& d) {
      if (c.bulk) d.Click(kBulkRadio);
      d.Paste(c.field, c.entry);
    });
    if (c.message == nullptr) {
      EXPECT_EQ(CountBoxes(WarningText(FoilParamState::kThickness)), 0) << c.entry;
      EXPECT_TRUE(frame_->plot_exists) << c.entry;
      continue;
    }
    ASSERT_FALSE(automation::MessageBoxes().empty()) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.entry;
    EXPECT_FALSE(frame_->plot_exists) << c.entry;
    // The values are kept for the next opening.
    EXPECT_EQ(params().bulk_mode, c.bulk) << c.entry;
  }
}

TEST_F(ParametersDialogTest, AtomicNumberLookups) {
  Start();
  const struct {
    const char* z;
    bool from_library;
    const char* weight;
    const char* density;
  } kCases[] = {
      {"26", false, "55.847", "7.874"},     // a whole number looks both up
      {"26.5", false, "26.9815", "2.69"},   // a mean atomic number keeps them
      {"95", false, "26.9815", "2.69"},     // accepted, but no records above 92
      {"26", true, "26.9815", "2.69"},      // a library material keeps its values
  };
  for (const auto& c : kCases) {
    automation::Reset();
    params() = FoilParameterStore();
    params().from_library = c.from_library;
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) {
      d.Paste(kAtomicNumberField, c.z);
      EXPECT_EQ(d.Text(kAtomicWeightField), c.weight) << c.z;
      EXPECT_EQ(d.Text(kDensityField), c.density) << c.z;
      d.CloseFromSystemMenu();
    });
    Parameters();
    EXPECT_TRUE(automation::MessageBoxes().empty()) << c.z;
  }
}

// The opening's own atomic number finds the file missing; the next
// notification of the field closes the dialog without a run, and once the
// file is back the dialog works again instead of closing at every opening.
TEST_F(ParametersDialogTest, AMissingElementFileWarnsOnceThenClosesTheDialog) {
  std::filesystem::rename(data_ / "aro_data", data_ / "aro_data.away");
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kDensityField), "2.69");
    EXPECT_FALSE(d.Ended());
    d.Paste(kAtomicNumberField, "20");
    EXPECT_TRUE(d.Ended());
  });
  Parameters();
  const auto& boxes = automation::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Put the file, ARO_DATA,\n in the same directory\n in which FOILMC program installed.");
  EXPECT_EQ(boxes[0].caption, "WARNING");
  EXPECT_EQ(automation::Dialogs().size(), 1u);
  EXPECT_FALSE(frame_->plot_exists);

  std::filesystem::rename(data_ / "aro_data.away", data_ / "aro_data");
  automation::Reset();
  RunWith([](DialogDriver& d) { d.Type(kTrajectoriesField, "2"); });
  EXPECT_TRUE(automation::MessageBoxes().empty());
  EXPECT_TRUE(frame_->plot_exists);
}

// A field takes no more than its text holds, so the value checked is the
// value stored: eleven digits of N are cut to the 7 an 8-byte text holds.
TEST_F(ParametersDialogTest, AFieldHoldsNoMoreThanItsText) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Paste(kEoField, "12.3456789");
    EXPECT_EQ(d.Text(kEoField), "12.345678");
    d.Paste(kTrajectoriesField, "00000000019");
  });
  Reopened shown;
  ReadOnReopen(kTrajectoriesField, shown);
  Parameters();
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Input a proper value!\n    (N=1,2,..,100000)");
  EXPECT_EQ(shown.text, "19");
  EXPECT_EQ(params().n, 19);
  EXPECT_EQ(params().eo_text.text.View(), "12.345678");
}

}  // namespace
}  // namespace foilmc::testing
