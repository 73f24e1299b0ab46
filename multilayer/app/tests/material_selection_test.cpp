// The "Specimen" button: choosing a material of "data.blk" for a slot, and
// modifying, adding and deleting library records.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/platform/dialog.h"

namespace layermc::testing {
namespace {

using automation::DialogDriver;

// Controls 135 to 137 belong to "Material Selection", 139 to 143 to the edit dialog opened from
// it.
constexpr int kCombo = 135;
constexpr int kEditButton = 136;
constexpr int kChooseButton = 137;
constexpr int kDeleteRadio = 139;
constexpr int kNameEdit = 140;
constexpr int kZEdit = 141;
constexpr int kRhoEdit = 143;
// The edit dialog's Change and NO Change buttons carry the standard OK and Cancel ids.
constexpr int kChange = platform::kIdOk;
constexpr int kNoChange = platform::kIdCancel;

// In this library "Silicon carbide" stands before "Silicon", which the matching and deletion tests
// depend on.
const std::filesystem::path kFixture =
    std::filesystem::path(MC_SOURCE_DIR) / "multilayer/app/tests/fixtures/silicon_carbide_first.blk";

// Opened in binary mode so that comparisons are byte for byte. A file that cannot be opened reads
// as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MaterialSelectionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Replaces any library already in the data directory, before the program starts.
    std::filesystem::copy_file(kFixture, data_ / "data.blk", std::filesystem::copy_options::overwrite_existing);
    Start();
  }

  // Presses "Specimen" on the first page, lets `selection` act on "Material
  // Selection", and lets `reopened` look at the parameters dialog after it.
  void Specimen(std::function<void(DialogDriver&)> selection,
                std::function<void(DialogDriver&)> reopened = [](DialogDriver& d) { d.CloseFromSystemMenu(); }) {
    // All handlers are queued before Parameters() opens the first dialog. Each one serves a single
    // opening, so the two for PARAMETERS_DLG are used in turn: the first presses the button, the
    // second sees the dialog when it comes back.
    automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) { d.Click(kSpecimenButton); });
    automation::OnDialog("MATERIALDATA_DLG", std::move(selection));
    automation::OnDialog("PARAMETERS_DLG", std::move(reopened));
    Parameters();
  }

  // Opens the edit dialog for `name` and lets `edit` act on it, and
  // `reopened` on its next opening.
  void Edit(std::string name, std::function<void(DialogDriver&)> edit,
            std::function<void(DialogDriver&)> reopened = nullptr) {
    // Queued ahead of Specimen, which runs the whole exchange before it returns. A second handler
    // is added only when the test expects the edit dialog to open again.
    automation::OnDialog("MATERIALPARAM_DLG", std::move(edit));
    if (reopened) automation::OnDialog("MATERIALPARAM_DLG", std::move(reopened));
    Specimen([name](DialogDriver& d) {
      d.Paste(kCombo, name);
      d.Click(kEditButton);
      d.CloseFromSystemMenu();
    });
  }

  std::string Library() const { return ReadAll(data_ / "data.blk"); }
  static std::string Original() { return ReadAll(kFixture); }
};

TEST_F(MaterialSelectionTest, TheFirstRecordContainingTheTextIsApplied) {
  const struct {
    // "Silicon" is a full record name, yet it yields 10, 20.04 and 3.21 of silicon carbide, the
    // earlier record that contains it. The slot keeps the text as typed, not the record's name.
    const char* chosen;
    const char* z;
    const char* w;
    const char* rho;
  } kCases[] = {{"Si", "10", "20.04", "3.21"},
                {"Silicon", "10", "20.04", "3.21"},
                {"Alu", "13", "26.9815", "2.69"}};
  for (const auto& c : kCases) {
    // Drops handlers and message boxes of the previous case, which would otherwise be taken for
    // this one's.
    automation::Reset();
    std::string name, z, w, rho;
    bool from_library = false;
    Specimen(
        [&c](DialogDriver& d) {
          EXPECT_EQ(d.Text(kCombo), "Silicon carbide");
          d.Paste(kCombo, c.chosen);
          d.Click(kChooseButton);
        },
        [&](DialogDriver& d) {
          name = d.Text(kNameField);
          z = d.Text(kAtomicNumberField);
          w = d.Text(kAtomicWeightField);
          rho = d.Text(kDensityField);
          from_library = state().from_library[0];
          d.CloseFromSystemMenu();
        });
    EXPECT_EQ(name, c.chosen);
    EXPECT_EQ(z, c.z) << c.chosen;
    EXPECT_EQ(w, c.w) << c.chosen;
    EXPECT_EQ(rho, c.rho) << c.chosen;
    EXPECT_TRUE(from_library) << c.chosen;
  }
}

TEST_F(MaterialSelectionTest, AWholeAtomicNumberKeepsTheLibraryValues) {
  std::string w, rho;
  Specimen(
      [](DialogDriver& d) {
        d.Paste(kCombo, "Silicon carbide");
        d.Click(kChooseButton);
      },
      [&](DialogDriver& d) {
        // Typing 14 over the record's 10 must leave its weight and density alone, even though 14
        // is silicon's number.
        d.Paste(kAtomicNumberField, "14");
        w = d.Text(kAtomicWeightField);
        rho = d.Text(kDensityField);
        d.CloseFromSystemMenu();
      });
  EXPECT_EQ(w, "20.04");
  EXPECT_EQ(rho, "3.21");
}

TEST_F(MaterialSelectionTest, ATextMatchingNoRecordLeavesTheSlotAndSaysSo) {
  bool still_open = false;
  Specimen([&](DialogDriver& d) {
    d.Paste(kCombo, "Copper");
    d.Click(kChooseButton);
    // Read before the dialog is closed, since closing it would end it in any case.
    still_open = !d.Ended();
    d.CloseFromSystemMenu();
  });
  EXPECT_TRUE(still_open);
  ASSERT_FALSE(automation::MessageBoxes().empty());
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
  // The slot still has its initial atomic number, and it is not marked as coming from the library.
  EXPECT_EQ(params().layers[0].z_text.text.View(), "13");
  EXPECT_FALSE(state().from_library[0]);
}

TEST_F(MaterialSelectionTest, AMissingLibrary) {
  std::filesystem::remove(data_ / "data.blk");
  bool reopened = false;
  // The selection handler is empty because nothing here depends on that dialog opening; what
  // counts is the single error box and the return to the parameters dialog.
  Specimen([](DialogDriver&) {}, [&](DialogDriver& d) {
    reopened = true;
    d.CloseFromSystemMenu();
  });
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the data file, DATA.BLK, in the directory\n in which MC Program exists.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
  EXPECT_TRUE(reopened);
}

TEST_F(MaterialSelectionTest, ModifyRewritesTheRecordInPlace) {
  Edit("Aluminium", [](DialogDriver& d) {
    d.Paste(kRhoEdit, "2.7");
    d.Click(kChange);
  });
  std::string expected = Original();
  // Eight characters give way to seven, so the file gets one byte shorter and the rest must be
  // unchanged.
  expected.replace(expected.find("TD=2.69;"), 8, "TD=2.7;");
  EXPECT_EQ(Library(), expected);
  EXPECT_EQ(automation::MessageBoxes().at(0).text, "Modify/Add OK?");
  EXPECT_EQ(automation::MessageBoxes().at(0).caption, "Confirmation");
  EXPECT_EQ(params().layers[0].name.text.View(), "Aluminium");
  // The working file of the rewrite must not be left behind.
  EXPECT_FALSE(std::filesystem::exists(data_ / "-tmpfile.tmp"));
}

TEST_F(MaterialSelectionTest, ANewNameIsAddedAfterTheLastRecord) {
  Edit("Aluminium", [](DialogDriver& d) {
    d.Paste(kNameEdit, "Al alloy");
    d.Click(kChange);
  });
  std::string expected = Original();
  // A changed name adds a record and keeps the old one. The last semicolon closes the last record,
  // so the new one goes right behind it and ahead of any trailing bytes. Its number, weight and
  // density are the unedited ones of Aluminium.
  expected.insert(expected.rfind(';') + 1, "\n\n[Al alloy]\n AN=13;\n AW=26.9815;\n TD=2.69;");
  EXPECT_EQ(Library(), expected);
  EXPECT_EQ(params().layers[0].name.text.View(), "Al alloy");
}

TEST_F(MaterialSelectionTest, DeleteRemovesTheRecordFromTheList) {
  Edit("Silicon carbide", [](DialogDriver& d) {
    d.Click(kDeleteRadio);
    d.Click(kChange);
  });
  std::string expected = Original();
  const std::size_t begin = expected.find("\n\n[Silicon carbide]");
  // The cut runs from the blank line before the record to the one before the next. The closing
  // bracket in "[Silicon]" keeps the search from stopping at "[Silicon carbide]".
  expected.erase(begin, expected.find("\n\n[Silicon]") - begin);
  EXPECT_EQ(Library(), expected);
  EXPECT_EQ(automation::MessageBoxes().at(0).text, "Delete OK?");

  automation::Reset();
  std::vector<std::string> listed;
  Specimen([&](DialogDriver& d) {
    for (int i = 0; i < d.dialog().Count(kCombo); ++i) listed.push_back(d.dialog().ItemString(kCombo, i));
    d.CloseFromSystemMenu();
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"Aluminium", "Silicon"}));
}

// Another program adds a record while the edit dialog is open: the change is
// made to the library as it is then, so that record stays.
TEST_F(MaterialSelectionTest, AChangeKeepsWhatAnotherProgramWroteMeanwhile) {
  const std::string aluminium_end = "TD=2.69;";
  const std::string copper = "\n\n[Copper]\n AN=29;\n AW=63.546;\n TD=8.96;";
  std::string with_copper = Original();
  with_copper.insert(with_copper.find(aluminium_end) + aluminium_end.size(), copper);
  Edit("Aluminium", [&](DialogDriver& d) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Change is pressed.
    std::ofstream(data_ / "data.blk", std::ios::binary) << with_copper;
    d.Paste(kRhoEdit, "2.7");
    d.Click(kChange);
  });
  std::string expected = with_copper;
  // Finds Aluminium's density, as the added copper record has 8.96. Text read when the dialog
  // opened would lack copper and fail the comparison.
  expected.replace(expected.find(aluminium_end), aluminium_end.size(), "TD=2.7;");
  EXPECT_EQ(Library(), expected);
}

// Each of these leaves the library byte for byte as it was.
TEST_F(MaterialSelectionTest, TheLibraryStaysAsItWas) {
  // Holds a descriptor only while a case has the lock; -1 means none.
  int held = -1;  // the lock of another program's rewrite
  // The failing write is provoked by a directory that takes the temporary file's name. It stays
  // there for the next case, which is not meant to write, so a case that has to write successfully
  // belongs before it.
  const struct {
    const char* what;
    std::function<void()> prepare;
    std::function<void(DialogDriver&)> edit;
    const char* message;  // the box after the confirmation, if any
  } kCases[] = {
      {"cancelled", [] { automation::AnswerNextMessageBox(platform::kIdCancel); },
       [](DialogDriver& d) {
         d.Paste(kRhoEdit, "2.7");
         d.Click(kChange);
       },
       nullptr},
      {"another program is rewriting", [this, &held] {
         // The lock is taken on the data directory itself. An flock lock belongs to the open file
         // description, so this one also shuts out a second open within the same process.
         held = open(data_.c_str(), O_RDONLY | O_DIRECTORY);
         flock(held, LOCK_EX);
       },
       [](DialogDriver& d) {
         d.Paste(kRhoEdit, "2.7");
         d.Click(kChange);
       },
       "DATA.BLK could not be rewritten.\nThe library is left as it was."},
      {"write fails", [this] { std::filesystem::create_directory(data_ / "-tmpfile.tmp"); },
       [](DialogDriver& d) {
         d.Paste(kRhoEdit, "2.7");
         d.Click(kChange);
       },
       "DATA.BLK could not be rewritten.\nThe library is left as it was."},
      {"no change", [] {},
       [](DialogDriver& d) {
         d.Paste(kRhoEdit, "2.7");
         d.Click(kNoChange);
       },
       nullptr},
  };
  for (const auto& c : kCases) {
    // Reset has to come before prepare, or it would discard the answer that the "cancelled" case
    // sets up. Fresh parameters keep one case's edited density out of the next.
    automation::Reset();
    params() = ParameterStore();
    c.prepare();
    Edit("Aluminium", c.edit);
    // Closing the descriptor releases the lock, and the exchange puts -1 back so that later cases
    // do not close it again.
    if (held >= 0) close(std::exchange(held, -1));
    EXPECT_EQ(Library(), Original()) << c.what;
    if (c.message) {
      // The confirmation box comes first, so the failure message is the last one.
      EXPECT_EQ(automation::MessageBoxes().back().text, c.message) << c.what;
    }
  }
  // NO Change puts the slot's backups back: its texts as the dialog opened.
  EXPECT_EQ(params().layers[0].rho_text.text.View(), "2.69");
}

TEST_F(MaterialSelectionTest, RefusedEntriesReopenTheEditDialog) {
  const struct {
    int field;
    const char* entry;
    const char* message;
  } kCases[] = {
      {kZEdit, "93", "Input a proper value!\n           (1<=Z<=92)"},
      {kRhoEdit, "0", "Input a proper value!\n           (0<Rho<23)"},
      {kNameEdit, "Al [pure]", "A material name cannot contain\n \"[\", \"]\" or \";\"."},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    Edit(
        "Aluminium",
        [&c](DialogDriver& d) {
          d.Paste(c.field, c.entry);
          // A refusal may close the dialog as soon as the text is pasted. Change is pressed only
          // if it is still open, which covers values checked at that point.
          if (!d.Ended()) d.Click(kChange);
        },
        [](DialogDriver& d) { d.Click(kNoChange); });
    EXPECT_EQ(automation::MessageBoxes().at(0).text, c.message) << c.entry;
    EXPECT_EQ(Library(), Original()) << c.entry;
  }
}

// An edit dialog opened after another record was chosen for the slot: a
// refused value returns to the edited record's, and NO Change leaves the slot
// as it was before the library was opened.
TEST_F(MaterialSelectionTest, TheEditedRecordIsWhatARefusalOrNoChangeReturnsTo) {
  // A density of 25 is over the limit of 23, so the dialog opens again with Aluminium's 2.69, and
  // Change then applies Aluminium. NO Change gives up the edited record, and the slot returns to
  // silicon carbide with 10 and 3.21.
  const struct {
    const char* how;
    const char* entry;  // a refused density, or nullptr
    int button;
    const char* name;
    const char* z;
    const char* rho;
  } kCases[] = {
      {"refused then Change", "25", kChange, "Aluminium", "13", "2.69"},
      {"NO Change", nullptr, kNoChange, "Silicon carbide", "10", "3.21"},
  };
  for (const auto& c : kCases) {
    automation::Reset();
    std::filesystem::copy_file(kFixture, data_ / "data.blk", std::filesystem::copy_options::overwrite_existing);
    const bool refuses = c.entry != nullptr;
    const int button = c.button;
    automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) { d.Click(kSpecimenButton); });
    // The first visit puts silicon carbide into the slot, the second edits Aluminium. The two
    // records differ, so the final values tell which one was restored.
    automation::OnDialog("MATERIALDATA_DLG", [](DialogDriver& d) {
      d.Paste(kCombo, "Silicon carbide");
      d.Click(kChooseButton);
    });
    automation::OnDialog("PARAMETERS_DLG", [](DialogDriver& d) { d.Click(kSpecimenButton); });
    automation::OnDialog("MATERIALDATA_DLG", [](DialogDriver& d) {
      d.Paste(kCombo, "Aluminium");
      d.Click(kEditButton);
      d.CloseFromSystemMenu();
    });
    automation::OnDialog("MATERIALPARAM_DLG", [&c, refuses, button](DialogDriver& d) {
      if (refuses) d.Paste(kRhoEdit, c.entry);
      if (!d.Ended()) d.Click(button);
    });
    std::string shown_after_refusal;
    // Queued only for the refusal case: without one, the edit dialog does not open a second time.
    if (refuses)
      automation::OnDialog("MATERIALPARAM_DLG", [&shown_after_refusal, button](DialogDriver& d) {
        shown_after_refusal = d.Text(kRhoEdit);
        d.Click(button);
      });
    std::string name, z, rho;
    bool from_library = false;
    automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
      // The name is taken from the stored slot, number and density from the dialog's fields, so
      // both the parameters and their display are covered.
      name = params().layers[0].name.text.View();
      z = d.Text(kAtomicNumberField);
      rho = d.Text(kDensityField);
      from_library = state().from_library[0];
      d.CloseFromSystemMenu();
    });
    // Runs the queued dialogs in order; the captured locals are filled by the time it returns.
    Parameters();
    if (refuses) {
      EXPECT_EQ(shown_after_refusal, c.rho) << c.how;
    }
    EXPECT_EQ(name, c.name) << c.how;
    EXPECT_EQ(z, c.z) << c.how;
    EXPECT_EQ(rho, c.rho) << c.how;
    EXPECT_TRUE(from_library) << c.how;
    // Holds for Change as well, because the record is written back with the values it already had.
    EXPECT_EQ(Library(), Original()) << c.how;
  }
}

}  // namespace
}  // namespace layermc::testing
