// The parameters dialog and its driver: per-change checks with the
// reopen-and-restore cycle, the checks at confirmation, the "Gas :" field,
// the element lookups and the specimen's library flag.
#include <filesystem>
#include <string>

#include "gaspath/app/tests/program_fixture.h"
#include "gaspath/app/zoom_factor_command.h"
#include "shell/platform/message_box.h"

namespace vapormc::testing {
namespace {

using ParametersDialogTest = ProgramTest;
using automation::DialogDriver;

// What the reopened dialog shows in `id`, after which it is closed.
void ReadOnReopen(int id, std::string& shown) {
  // `shown` is filled only when a later command opens the dialog, so it must outlive that command.
  // Closing from the system menu leaves without confirming, so no run starts.
  automation::OnDialog("PARAMETERS_DLG", [id, &shown](DialogDriver& d) {
    shown = d.Text(id);
    d.CloseFromSystemMenu();
  });
}

// Each entry is refused on the change itself. For example, a pressure of 20.5 is above 20, so the
// dialog closes with the message and opens again showing the earlier 2.
TEST_F(ParametersDialogTest, ARejectedValueIsNamedAndTheOldTextReturns) {
  Start();
  const struct {
    int field;
    const char* entry;
    const char* message;
    const char* restored;
  } kCases[] = {
      {kEoField, "501", "Input a proper value!\n       (0.5<=Eo<=500)", "10"},
      {kPressureField, "20.5", "Input a proper value!\n        (0.02<=P<=20)", "2"},
      {kPathLengthField, "250", "Input a proper value!\n        (1<=L<=200)", "20"},
      {kPathLengthField, "0.5", "Input a proper value!\n        (1<=L<=200)", "20"},
      // Cut to the nine characters the text holds: "000000000" is 0, refused
      // at once, and never stored as a path of 0.
      {kPathLengthField, "00000000005", "Input a proper value!\n        (1<=L<=200)", "20"},
      {kTrajectoriesField, "0", "Input a proper value!\n    (N=1,2,3,..,100000)", "199"},
      {kTrajectoriesField, "2.5", "Input a proper value!\n    (N=1,2,3,..,100000)", "199"},
      {kTrajectoriesField, "100001", "Input a proper value!\n    (N=1,2,3,..,100000)", "199"},
      {kAtomicNumberField, "100", "Input a proper value!\n           (1<=Z<=99)", "13"},
      {kAtomicWeightField, "261", "Input a proper value!\n           (1<=W<=260)", "26.9815"},
      {kDensityField, "23", "Input a proper value!\n           (0<Rho<23)", "2.69"},
      {kGasNameField, "Argon", "Do not input a character!", "Air"},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    // No button is clicked: the paste alone has to end the dialog. The script queued next then
    // reads the field on the second showing, so the two must be queued in this order.
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) { d.Paste(c.field, c.entry); });
    std::string shown;
    ReadOnReopen(c.field, shown);
    Command(kParametersCommand);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.field << " " << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING") << c.entry;
    EXPECT_EQ(shown, c.restored) << c.field << " " << c.entry;
  }
  // None of the refusals may lead to a run, although each one closed the dialog.
  EXPECT_FALSE(frame_->plot_exists);
  // The number is checked as well as the text: after three refused path lengths it is still 20.
  EXPECT_EQ(params().gas.l, 20);
}

// Lower limits that values pass while they are typed digit by digit.
TEST_F(ParametersDialogTest, LowerLimitsAreCheckedAtConfirmation) {
  Start();
  const struct {
    int field;
    const char* entry;
    const char* message;
    const char* reopened;  // the density is looked up again for Z = 13
  } kCases[] = {
      {kPressureField, "0", "Input a proper value!\n        (0.02<=P<=20)", "0"},
      {kEoField, "0.4", "Input a proper value!\n       (0.5<=Eo<=500)", "0.4"},
      {kDensityField, "0", "Input a proper value!\n           (0<Rho<23)", "2.69"},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    // A value refused at confirmation stays in the store, as the reopened texts show. Without
    // fresh parameters, the pressure of 0 from the first case would still be there to be refused
    // in the next.
    params() = GasParameterStore();
    RunWith([&c](DialogDriver& d) {
      d.Paste(c.field, c.entry);
      // The entry must get past the check on change, for "0" may be the start of "0.5". RunWith
      // then clicks OK, and the refusal comes from there.
      EXPECT_FALSE(d.Ended()) << c.entry;
    });
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.entry;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message);
    EXPECT_FALSE(frame_->plot_exists) << c.entry;
    automation::OnDialog("PARAMETERS_DLG", [&c](DialogDriver& d) {
      // Unlike a refusal on change, this one does not bring the old text back: pressure and energy
      // show the entry that was refused.
      EXPECT_EQ(d.Text(c.field), c.reopened) << c.entry;
      d.CloseFromSystemMenu();
    });
    Command(kParametersCommand);
  }
}

// The field accepts Z up to 99, but only whole numbers up to 92 are looked up. So 95 leaves the
// weight at 26.9815, 92 brings 238.029 and 18.95, and 26.5 keeps those two.
TEST_F(ParametersDialogTest, WholeAtomicNumbersUpTo92LookUpTheirElement) {
  Start();
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Paste(kAtomicNumberField, "95");
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Text(kAtomicWeightField), "26.9815");
    d.Paste(kAtomicNumberField, "92");
    EXPECT_EQ(d.Text(kAtomicWeightField), "238.029");
    EXPECT_EQ(d.Text(kDensityField), "18.95");
    d.Paste(kAtomicNumberField, "26.5");
    EXPECT_EQ(d.Text(kAtomicWeightField), "238.029");
    d.CloseFromSystemMenu();
  });
  Command(kParametersCommand);
  // The dialog was closed without OK, yet the store holds the new values: accepted fields are
  // stored as they change, not at confirmation.
  EXPECT_EQ(params().specimen.z, 26.5);
  EXPECT_EQ(params().specimen.w, 238.029);
  EXPECT_EQ(params().specimen.rho, 18.95);
  EXPECT_TRUE(automation::MessageBoxes().empty());
}

// The missing-file flag closes the dialog once, then is gone.
TEST_F(ParametersDialogTest, AMissingElementFileClosesTheDialogOnceOnly) {
  Start();
  std::filesystem::remove(data_ / "aw_data");
  // Both numbers call for a lookup in the removed file, but the two failures together may give
  // only one message.
  automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) {
    d.Paste(kAtomicNumberField, "26");
    d.Paste(kAtomicNumberField, "27");
    EXPECT_TRUE(d.Ended());
  });
  Command(kParametersCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the file, AW_DATA,\n in the same directory\n in which VAPORMC program installed.");
  bool stayed_open = false;
  // This visit changes no field and so asks for no lookup. A flag left over from the first visit
  // would be the reason for it to close.
  automation::OnDialog("PARAMETERS_DLG", [&stayed_open](DialogDriver& d) {
    stayed_open = !d.Ended();
    d.CloseFromSystemMenu();
  });
  Command(kParametersCommand);
  EXPECT_TRUE(stayed_open);
  EXPECT_FALSE(frame_->plot_exists);
}

TEST_F(ParametersDialogTest, AHandEditedDensityClearsTheLibraryFlagAtConfirmation) {
  Start();
  params().specimen.name.Reset("Gold");
  params().specimen.from_library = true;
  // The density no longer matches the library's Gold, so confirmation drops the flag before the
  // run, and the run does not show the name.
  RunWith([](DialogDriver& d) { d.Paste(kDensityField, "19.2"); });
  ASSERT_TRUE(frame_->plot_exists);
  EXPECT_FALSE(state().memory.shown_name);
  EXPECT_FALSE(params().specimen.from_library);

  // Unchanged, the library's name is what the run shows.
  params().specimen.from_library = true;
  RunDefaults();
  EXPECT_TRUE(state().memory.shown_name);
  // In the client of 640 by 480 that Start sets, the name is looked for at x = 520, y = 360.
  EXPECT_TRUE(ShowsText({640 - 120, 330 + 30}, "Gold"));
}

TEST_F(ParametersDialogTest, ZoomingFactorRejectsOutOfRangeAndCancelRestores) {
  Start();
  // 101 is just over the limit of 100, so the paste ends this dialog, and the next script finds
  // "1.0" in the one that follows.
  automation::OnDialog("MAGSELECTION_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kZoomFactorField), "1.0");
    d.Paste(kZoomFactorField, "101");
  });
  automation::OnDialog("MAGSELECTION_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(kZoomFactorField), "1.0");
    // 5 is in range and passes the check, so it is Cancel that has to undo it.
    d.Paste(kZoomFactorField, "5");
    d.Click(platform::kIdCancel);
  });
  Command(kZoomFactorCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Input a proper value!\n          (1<=F<=100)");
  // The factor is kept as text and as a number, and Cancel must put both back or the dialog would
  // show one value while the run used another.
  EXPECT_EQ(params().run.f_text.text.View(), "1.0");
  EXPECT_EQ(params().run.f, 1.0);

  automation::OnDialog("MAGSELECTION_DLG", [](DialogDriver& d) {
    d.Paste(kZoomFactorField, "4");
    d.Click(platform::kIdOk);
  });
  Command(kZoomFactorCommand);
  EXPECT_EQ(params().run.f, 4.0);
  EXPECT_FALSE(frame_->repaint_suppressed);
}

}  // namespace
}  // namespace vapormc::testing
