// The parameters dialog and its driver: per-change checks with the
// reopen-and-restore cycle, the page walk and the element lookups.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "multilayer/app/tests/program_fixture.h"

namespace layermc::testing {
namespace {

using ParametersDialogTest = ProgramTest;
using automation::DialogDriver;

// What the reopened dialog shows in `id`, after which it is closed.
void ReadOnReopen(int id, std::string& shown) {
  // Only registers the script; the text arrives when the dialog next opens. `shown` is captured by
  // reference and must outlive that opening, while `id` is copied.
  automation::OnDialog("PARAMETERS_DLG", [id, &shown](DialogDriver& d) {
    shown = d.Text(id);
    d.CloseFromSystemMenu();
  });
}

// Each entry is refused as soon as the field changes: one box appears, the dialog reopens and the
// field has its former text again. No refused entry is stored, so later cases still find the
// defaults.
TEST_F(ParametersDialogTest, ARejectedValueIsNamedAndTheOldTextReturns) {
  Start();
  const struct {
    int field;
    // With the default three films, one click reaches the carbon page and three reach the
    // substrate, where the thickness reads "NO USE". Each Parameters command starts again at the
    // first film, so the count does not depend on the case before.
    int next_clicks;  // pages walked before the entry
    const char* entry;
    const char* message;
    const char* restored;
  } kCases[] = {
      {kEoField, 0, "501", "Input a proper value!\n       (0.5<=Eo<=500)", "15"},
      {kTiltField, 0, "90", "Input a proper value!\n            (0<=T<90)", "0"},
      {kTrajectoriesField, 0, "", "Input a proper value!\n   (TN=1,2,..,100000)", "199"},
      {kTrajectoriesField, 0, "2.5", "Input a proper value!\n   (TN=1,2,..,100000)", "199"},
      {kFilmCountField, 0, "10", "Input a proper value!\n        (LN=1,2,..,9)", "3"},
      {kAtomicNumberField, 0, "93", "Input a proper value!\n           (1<=Z<=92)", "13"},
      {kAtomicWeightField, 1, "0.5", "Input a proper value!\n           (1<=W<=260)", "12.011"},
      {kDensityField, 0, "23", "Input a proper value!\n           (0<Rho<23)", "2.69"},
      {kThicknessField, 0, "20001", "Input a proper value!\n         (1<=t<=20000)", "1500"},
      {kThicknessField, 3, "5", "Do not input a value,\nbecause of no effective for Substrate.", "NO USE"},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) {
      for (int i = 0; i < c.next_clicks; ++i) d.Click(kNextButton);
      d.Paste(c.field, c.entry);
    });
    std::string shown;
    // Second script for the same dialog name: the first makes the entry, this one serves the
    // reopening. Both must be registered before Parameters(), which runs through the whole cycle
    // in one call. The reopened dialog stays on the page it left, so carbon's weight is read
    // without clicking Next.
    ReadOnReopen(c.field, shown);
    Parameters();
    // Exactly one box also shows that putting the old text back raises no second warning.
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.field << " " << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING") << c.entry;
    EXPECT_EQ(shown, c.restored) << c.field << " " << c.entry;
  }
  EXPECT_FALSE(frame_->plot_exists);
}

TEST_F(ParametersDialogTest, FewerFilmsGoBackToTheFirstPage) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Click(kNextButton);
    d.Click(kNextButton);
    d.Click(kNextButton);
    // Three clicks from slot 0 lead to slot 3, the substrate, where OK becomes available. Reducing
    // the film count from there must jump back to slot 0 and disable OK again.
    EXPECT_TRUE(d.IsEnabled(kParametersOkButton));
    d.Paste(kFilmCountField, "2");
    EXPECT_EQ(d.Text(kPageLabelField), "1st Film");
    EXPECT_EQ(d.Text(kAtomicNumberField), "13");
    EXPECT_FALSE(d.IsEnabled(kParametersOkButton));
    d.CloseFromSystemMenu();
  });
  Parameters();
  // The jump must not carry one page's fields into the other's slot: the substrate keeps 1000 and
  // the first film 1500.
  EXPECT_EQ(params().layers[3].t_text.text.View(), "1000");
  EXPECT_EQ(params().layers[0].t_text.text.View(), "1500");
  // Slot 0's page converts slot 0, not the substrate page it came from.
  EXPECT_EQ(params().layers[3].z_text.text.View(), "14");
  EXPECT_EQ(params().layers[3].w_text.text.View(), "28.0855");
  EXPECT_EQ(state().dialog_slot, 0);
  // The new film count is stored when the field changes, so it survives closing the dialog without
  // OK.
  EXPECT_EQ(params().run.ln, 2);
}

// These two entries pass the check made at each change and the walk through the pages; they are
// refused only when OK is clicked on the substrate page.
TEST_F(ParametersDialogTest, ConfirmationRefusesALowBeamVoltageOrAZeroDensity) {
  Start();
  const struct {
    int field;
    const char* entry;
    const char* message;
  } kCases[] = {{kEoField, "0.3", "Input a proper value!\n       (0.5<=Eo<=500)"},
                {kDensityField, "0", "Input a proper value!\n           (0<Rho<23)"}};
  for (const auto& c : kCases) {
    automation::Reset();
    // A refused text stays in the store, as the last check of the loop expects. Without a fresh
    // store the 0.3 of the first case would be refused again in the density case.
    params() = ParameterStore();
    RunWith([&c](DialogDriver& d) { d.Paste(c.field, c.entry); });
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.entry;
    EXPECT_FALSE(frame_->plot_exists) << c.entry;
    EXPECT_EQ(c.field == kEoField ? params().run.eo_text.text.View() : params().layers[0].rho_text.text.View(),
              c.entry);
  }
}

TEST_F(ParametersDialogTest, AtomicNumberLookups) {
  Start();
  const struct {
    const char* z;
    const char* weight;
    const char* density;
  } kCases[] = {
      {"26", "55.847", "7.874"},        // a whole number looks both up
      {"26.5", "26.9815", "2.69"},      // a mean atomic number keeps them
      {"  29", "63.546", "8.96"},       // as atol and atof read it
  };
  for (const auto& c : kCases) {
    automation::Reset();
    // Slot 0 starts from the defaults each time. Otherwise the "26.5" case would keep iron's
    // 55.847 and 7.874 from the case before instead of 26.9815 and 2.69.
    params().layers[0] = ParameterStore().layers[0];
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) {
      d.Paste(kAtomicNumberField, c.z);
      // Read straight after the paste, in the same script: the lookup belongs to the field's
      // change and waits for no page turn or OK.
      EXPECT_EQ(d.Text(kAtomicWeightField), c.weight) << c.z;
      EXPECT_EQ(d.Text(kDensityField), c.density) << c.z;
      EXPECT_EQ(d.Text(kNameField), "Name Unknown") << c.z;
      d.CloseFromSystemMenu();
    });
    Parameters();
  }
}

// A record whose value the field would refuse is treated as a record the file
// lacks: the fields keep their values and no box is shown.
TEST_F(ParametersDialogTest, AnUnusableRecordKeepsTheFields) {
  Start();
  const struct {
    const char* file;
    const char* value;
  } kCases[] = {{"aro_data", "0"},     {"aro_data", "1e999"}, {"aro_data", "nan"},
                {"aro_data", "-7.87"}, {"aw_data", "0"},      {"aw_data", "1e999"}};
  for (const auto& c : kCases) {
    std::string text;
    {
      // The inner block closes the input stream before the same file is opened for writing.
      std::ifstream in(data_ / c.file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Points just past "Fe=", at the first character of the value. Everything from the next
    // semicolon on is kept, so a record "Fe=x;" becomes "Fe=0;" and the other records stay as they
    // were.
    const std::size_t record = text.find("Fe=") + 3;
    const std::string damaged = text.substr(0, record) + c.value + text.substr(text.find(';', record));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the dialog reads it.
    std::ofstream(data_ / c.file, std::ios::binary) << damaged;
    automation::Reset();
    params().layers[0] = ParameterStore().layers[0];
    const bool weight_damaged = std::string(c.file) == "aw_data";
    automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
      d.Paste(kAtomicNumberField, "26");
      // The two lookups are independent: a damaged weight record leaves 26.9815 standing while the
      // density still becomes 7.874, and the reverse holds for a damaged density.
      EXPECT_EQ(d.Text(kAtomicWeightField), weight_damaged ? "26.9815" : "55.847") << c.file << " " << c.value;
      EXPECT_EQ(d.Text(kDensityField), weight_damaged ? "7.874" : "2.69") << c.file << " " << c.value;
      d.CloseFromSystemMenu();
    });
    Parameters();
    EXPECT_TRUE(automation::MessageBoxes().empty()) << c.file << " " << c.value;
    // Puts the intact text back, so the next case has only its own record damaged.
    std::ofstream(data_ / c.file, std::ios::binary) << text;
  }
}

// The page's own atomic number finds the file missing; the next notification
// of the field closes the dialog without a run, and once the file is back the
// dialog works again.
TEST_F(ParametersDialogTest, AMissingElementFileWarnsOnceThenClosesTheDialog) {
  // Renamed before the dialog first opens, so the lookup made for the page's own atomic number
  // already fails.
  std::filesystem::rename(data_ / "aw_data", data_ / "aw_data.away");
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kAtomicWeightField), "26.9815");
    EXPECT_FALSE(d.Ended());
    d.Paste(kAtomicNumberField, "20");
    EXPECT_TRUE(d.Ended());
  });
  Parameters();
  const auto& boxes = automation::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Put the file, AW_DATA,\n in the same directory\n in which LAYERMC program installed.");
  EXPECT_EQ(boxes[0].caption, "WARNING");
  // One dialog record means the dialog was not reopened after it ended, unlike after a refused
  // value.
  EXPECT_EQ(automation::Dialogs().size(), 1u);
  EXPECT_FALSE(frame_->plot_exists);

  std::filesystem::rename(data_ / "aw_data.away", data_ / "aw_data");
  automation::Reset();
  RunWith([](DialogDriver& d) { d.Type(kTrajectoriesField, "2"); });
  EXPECT_TRUE(automation::MessageBoxes().empty());
  EXPECT_TRUE(frame_->plot_exists);
}

// Both entries are cut to their first nine characters without a warning. They are not rounded:
// 12.3456789 is kept as 12.345678, not 12.345679.
TEST_F(ParametersDialogTest, AFieldHoldsNoMoreThanItsBuffer) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Paste(kEoField, "12.3456789");
    d.Paste(kThicknessField, "1234.5678901");
    d.CloseFromSystemMenu();
  });
  Parameters();
  ASSERT_TRUE(automation::MessageBoxes().empty());
  EXPECT_EQ(params().run.eo_text.text.View(), "12.345678");
  EXPECT_EQ(params().layers[0].t_text.text.View(), "1234.5678");
}

}  // namespace
}  // namespace layermc::testing
