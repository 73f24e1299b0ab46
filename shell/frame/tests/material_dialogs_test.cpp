// The library dialogs driven by a definition other than LAYERMC's: the gas library
// of "data.gas", two values a record, its own dialogs, ids and ranges.
#include "shell/frame/material_dialogs.h"

#include <fstream>
#include <iterator>

#include "shell/frame/tests/test_description.h"
#include "shell/material_library/material_library.h"
#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/message_box.h"

namespace shell::testing {
namespace {

using automation::DialogDriver;

// A function-local static is built on first use and lives until the program ends, so the reference
// stays valid across tests. The order of the values is the order of LibrarySlot::values: atomic
// number first, then density. The density range leaves out both of its ends.
const LibraryDefinition& GasLibraryDefinition() {
  static const LibraryDefinition definition{
      .file = "data.gas",
      .file_title = "DATA.GAS",
      .name_label = "Gas Name",
      .selection_template = "GASDATA_DLG",
      .selection_caption = "Material Selection",
      .combo = 143,
      .parameters_button = 144,
      .ok_button = 145,
      .edit_closes_selection = true,
      .edit_template = "GASPARAM_DLG",
      .edit_caption = "Gas and its Parameters",
      .name_edit = 148,
      .modify_radio = 146,
      .delete_radio = 147,
      .values = {
          {149, "Effective Atomic Number (1<=Z<=99)", " AN", {1, 92}, "Input a proper value!\n           (1<=Z<=92)"},
          {150, "Effective Density (g/l) (0.089<Rho<10)", " GD", {0.089, 10, false, false},
           "Input a proper value!\n      (0.089<Rho<10)"},
      }};
  return definition;
}

// Binary mode again, so that the file can be compared byte for byte after an edit.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GasLibraryTest : public FrameTest {
 protected:
  // The tests rewrite or delete data.gas, so each one works on a copy of its own, and data_ is
  // where they find it.
  void SetUp() override {
    FrameTest::SetUp();
    data_ = WorkInDataCopy({"data.gas"});
    StartFrame(TestDescription());
  }

  // Runs the selection dialog on a slot that holds Air and returns the slot as the dialogs left
  // it. The dialogs have finished when this returns, so a test that reaches the edit dialog must
  // queue its GASPARAM_DLG scripts before calling this.
  LibrarySlot Choose(std::function<void(DialogDriver&)> selection) {
    LibrarySlot slot{.name = "Air", .values = {"7.2", "1.286"}, .backups = {"7.2", "1.286"}};
    automation::OnDialog("GASDATA_DLG", std::move(selection));
    ShowLibrarySelection(frame_->window(), GasLibraryDefinition(), slot);
    return slot;
  }

  std::filesystem::path data_;
};

TEST_F(GasLibraryTest, ARecordsTwoValuesFillTheSlot) {
  const LibrarySlot slot = Choose([](DialogDriver& d) {
    EXPECT_EQ(d.Text(143), "Air");
    d.Paste(143, "Arg");
    d.Click(145);
  });
  // The slot keeps the name as it was typed, while its values are the ones the edit dialog shows
  // for Argon. The backups must follow the values, or a later rejection could bring back those of
  // Air.
  EXPECT_EQ(slot.name, "Arg");
  EXPECT_EQ(slot.values, (std::vector<std::string>{"18", "1.783"}));
  EXPECT_EQ(slot.backups, slot.values);
  EXPECT_TRUE(slot.from_library);
}

TEST_F(GasLibraryTest, TheEditDialogChecksTheSpecsRangesAndWritesItsKeys) {
  const std::string original = ReadAll(data_ / "data.gas");
  // Three scripts are queued for one template and used in order, one for each opening: two that
  // end in a rejected value and one that is confirmed. The message boxes below are counted in the
  // same order.
  automation::OnDialog("GASPARAM_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(148), "Argon");
    EXPECT_EQ(d.Text(150), "1.783");
    // No button is clicked here. The pasted value by itself leads to the warning and to the next
    // opening.
    d.Paste(150, "10");  // the upper end is outside
  });
  // A rejected value comes back as the edited record has it.
  automation::OnDialog("GASPARAM_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(150), "1.783");
    d.Paste(149, "95");  // the field says 99, the check stops at 92
  });
  automation::OnDialog("GASPARAM_DLG", [](DialogDriver& d) {
    EXPECT_EQ(d.Text(149), "18");
    d.Paste(149, "18");
    // 0.09 lies just above the excluded lower end of 0.089, so it is accepted.
    d.Paste(150, "0.09");
    d.Click(platform::kIdOk);
  });
  bool selection_closed = false;
  // The flag is captured by reference and read straight after the click, while the script still
  // runs. Read after Choose returns, it could not tell whether the selection closed before or
  // after the edit.
  const LibrarySlot slot = Choose([&selection_closed](DialogDriver& d) {
    d.Paste(143, "Argon");
    d.Click(144);
    selection_closed = d.Ended();
  });
  EXPECT_TRUE(selection_closed) << "the gas library's edit dialog opens after the selection closes";
  ASSERT_EQ(automation::MessageBoxes().size(), 3u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Input a proper value!\n      (0.089<Rho<10)");
  EXPECT_EQ(automation::MessageBoxes()[1].text, "Input a proper value!\n           (1<=Z<=92)");
  EXPECT_EQ(automation::MessageBoxes()[2].text, "Modify/Add OK?");
  EXPECT_EQ(slot.values, (std::vector<std::string>{"18", "0.09"}));
  std::string expected = original;
  // Replaces the 9 characters of "GD=1.783;" with the 8 of "GD=0.09;". Every other byte must match
  // the original, so an edit may not reorder or reformat the rest of the library.
  expected.replace(expected.find("GD=1.783;"), 9, "GD=0.09;");
  EXPECT_EQ(ReadAll(data_ / "data.gas"), expected);
}

// What the library holds, record by record, as the dialogs read it.
std::vector<std::pair<std::string, std::vector<std::string>>> Records(const std::filesystem::path& path) {
  // A library that cannot be read gives an empty list, the same as one without records. The 2
  // passed to the reader is the number of values in a record and must agree with the definition
  // above.
  std::vector<std::pair<std::string, std::vector<std::string>>> records;
  const std::optional<mcshell::MaterialLibrary> library = mcshell::ReadMaterialLibrary(path, 2);
  if (!library) return records;
  for (const mcshell::MaterialRecord& r : library->records)
    records.emplace_back(r.name, r.values);
  return records;
}

TEST_F(GasLibraryTest, AValueTheFileCannotHoldIsRefusedAndTheRecordReadsBackAsShown) {
  const auto original = Records(data_ / "data.gas");
  // Each would end its value early or start a record of its own.
  for (const char* text : {"18;GD=9", "18[Zz]", "18]", "1=8", "18\n"}) {
    // Each text begins with 18, an acceptable number, or with 1, so a check that looked only at
    // the leading number would let it through. The handler copies the pointer, which stays valid
    // because the texts are literals.
    automation::OnDialog("GASPARAM_DLG", [text](DialogDriver& d) { d.Paste(149, text); });
    automation::OnDialog("GASPARAM_DLG", [text](DialogDriver& d) {
      EXPECT_EQ(d.Text(149), "18") << text;
      d.Click(platform::kIdOk);
    });
    // The message list is not reset between the texts, so the boxes of this round are found by
    // their distance from the count taken here: first the refusal, then the question.
    const std::size_t boxes = automation::MessageBoxes().size();
    const LibrarySlot slot = Choose([](DialogDriver& d) {
      d.Paste(143, "Argon");
      d.Click(144);
    });
    ASSERT_GE(automation::MessageBoxes().size(), boxes + 2) << text;
    EXPECT_EQ(automation::MessageBoxes()[boxes].text, "Input a proper value!\n           (1<=Z<=92)") << text;
    EXPECT_EQ(automation::MessageBoxes()[boxes + 1].text, "Modify/Add OK?") << text;
    EXPECT_EQ(slot.values, (std::vector<std::string>{"18", "1.783"})) << text;
    // The confirmed edit writes back the values the record already had, so the library must read
    // as it did at the start, with no record added or cut short.
    EXPECT_EQ(Records(data_ / "data.gas"), original) << text;
  }
}

TEST_F(GasLibraryTest, ASlotTextTheFileCannotHoldIsEditedAsItsNumber) {
  // A new name, so the edit dialog starts from the slot's own texts, as the
  // parameters dialog accepted them.
  automation::OnDialog("GASPARAM_DLG", [](DialogDriver& d) {
    // The slot's text is "26;GD=9", but the field shows only the number it starts with. Written
    // out unchanged, the semicolon would end the value and the rest would pass for a density.
    EXPECT_EQ(d.Text(149), "26");
    d.Paste(148, "Iron vapour");
    d.Click(platform::kIdOk);
  });
  LibrarySlot slot{.name = "Air", .values = {"26;GD=9", "1.286"}, .backups = {"26;GD=9", "1.286"}};
  automation::OnDialog("GASDATA_DLG", [](DialogDriver& d) {
    d.Paste(143, "Iron vapour");
    d.Click(144);
  });
  ShowLibrarySelection(frame_->window(), GasLibraryDefinition(), slot);
  const auto records = Records(data_ / "data.gas");
  ASSERT_FALSE(records.empty());
  // A name the library does not have is added as a new record at the end, which is why the last
  // one is checked. The slot must hold the same cleaned values, not its old text.
  EXPECT_EQ(records.back(), (std::pair<std::string, std::vector<std::string>>{"Iron vapour", {"26", "1.286"}}));
  EXPECT_EQ(slot.values, (std::vector<std::string>{"26", "1.286"}));
}

TEST_F(GasLibraryTest, AMissingLibraryNamesItsFile) {
  std::filesystem::remove(data_ / "data.gas");
  // The handler fails the test if it ever runs: the missing file has to be noticed before the
  // selection dialog opens.
  Choose([](DialogDriver&) { ADD_FAILURE() << "the dialog stays closed"; });
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the data file, DATA.GAS, in the directory\n in which MC Program exists.");
}

}  // namespace
}  // namespace shell::testing
