// The gas library on "data.gas" and the specimen library on "data.blk":
// what a choice applies, what it refuses, and the rewritten files byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gaspath/app/gas_libraries.h"
#include "gaspath/app/tests/program_fixture.h"
#include "shell/platform/message_box.h"

namespace vapormc::testing {
namespace {

using automation::DialogDriver;

// Binary mode keeps line endings as they are on disk, so a comparison covers every byte. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
// statement ends, before a command reads the file again.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Both helpers queue their dialog scripts first and send the command last, because the scripts act
// on dialogs which that command opens. The definition is captured by reference and has to outlive
// the command.
class LibrariesTest : public ProgramTest {
 protected:
  // Chooses `text` in the selection dialog of `definition` with OK.
  void Choose(const shell::LibraryDefinition& definition, int command, const std::string& text) {
    automation::OnDialog(definition.selection_template, [&definition, text](DialogDriver& d) {
      d.Paste(definition.combo, text);
      d.Click(definition.ok_button);
      // If OK has left the dialog open, the system menu closes it, so no selection dialog is left
      // up in either case.
      if (!d.Ended()) d.CloseFromSystemMenu();
    });
    Command(command);
  }

  // Edits the record `text` names: `edit` acts on the edit dialog, which
  // "Change" ends (confirmed with OK).
  template <class Edit>
  void Change(const shell::LibraryDefinition& definition, int command, const std::string& text, Edit edit) {
    automation::OnDialog(definition.selection_template, [&definition, text](DialogDriver& d) {
      d.Paste(definition.combo, text);
      d.Click(definition.parameters_button);
    });
    // The second script belongs to the edit dialog that the parameters button opens from the
    // selection dialog. Whatever `edit` does, OK is clicked after it.
    automation::OnDialog(definition.edit_template, [edit](DialogDriver& d) {
      edit(d);
      d.Click(platform::kIdOk);
    });
    // The answer to the confirming message box has to be in place before the command runs, as the
    // box comes up within it.
    automation::AnswerNextMessageBox(platform::kIdOk);
    Command(command);
  }
};

// "rgo" occurs inside "Argon", so that record supplies Z = 18 and the density 1.783, while the
// name keeps the text as it was typed.
TEST_F(LibrariesTest, AGasIsChosenByTheFirstRecordContainingTheText) {
  Start();
  Choose(GasLibraryDefinition(), kGasLibraryCommand, "rgo");
  EXPECT_EQ(params().gas.name.text.View(), "rgo");
  EXPECT_EQ(params().gas.zg_text.text.View(), "18");
  EXPECT_EQ(params().gas.zg, 18);
  EXPECT_EQ(params().gas.rho_gl, 1.783);
  EXPECT_TRUE(automation::MessageBoxes().empty());
  EXPECT_FALSE(params().specimen.from_library) << "the gas has no library flag";
}

// Name and values go together: a text no record contains changes neither.
TEST_F(LibrariesTest, AGasTextNoRecordContainsChangesNothing) {
  Start();
  Choose(GasLibraryDefinition(), kGasLibraryCommand, "Krypton");
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_NE(automation::MessageBoxes()[0].text.find("DATA.GAS"), std::string::npos);
  EXPECT_EQ(params().gas.name.text.View(), "Air");
  EXPECT_EQ(params().gas.zg, 7.2);
}

// A hand-edited record outside the edit dialog's ranges is refused whole.
TEST_F(LibrariesTest, OutOfRangeRecordsAreRefusedWhenApplied) {
  Start();
  std::string gas = ReadAll(data_ / "data.gas");
  // The count 7 is the length of " AN=18;", so only that entry changes. Z = 0 lies just under the
  // lower limit of 1.
  gas.replace(gas.find(" AN=18;"), 7, " AN=0;");
  WriteAll(data_ / "data.gas", gas);
  Choose(GasLibraryDefinition(), kGasLibraryCommand, "Argon");
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "\"Argon\" in DATA.GAS is not applied:\nInput a proper value!\n           (1<=Z<=92)");
  // The record's name and density are valid, yet Air stays with its 7.2: one bad value holds back
  // the others too.
  EXPECT_EQ(params().gas.name.text.View(), "Air");
  EXPECT_EQ(params().gas.zg, 7.2);

  std::string blk = ReadAll(data_ / "data.blk");
  // The specimen half repeats the check with a density of 25, again replacing exactly the ten
  // characters of the old entry.
  blk.replace(blk.find(" TD=19.32;"), 10, " TD=25;");
  WriteAll(data_ / "data.blk", blk);
  // Clears the message recorded for the gas, so that the count of one below is the specimen's
  // alone.
  automation::Reset();
  Choose(SpecimenLibraryDefinition(), kSpecimenLibraryCommand, "Gold");
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(params().specimen.rho, 2.69);
  EXPECT_FALSE(params().specimen.from_library);
}

// Its edit dialog refuses such a value as it shows it, and opens again on the gas's own.
TEST_F(LibrariesTest, AnOutOfRangeRecordIsRefusedByItsEditDialog) {
  Start();
  std::string gas = ReadAll(data_ / "data.gas");
  gas.replace(gas.find(" AN=18;"), 7, " AN=0;");
  WriteAll(data_ / "data.gas", gas);
  // 143 is the combo box and 144 the button that leads on to the edit dialog, the same path that
  // Change takes through the definition.
  automation::OnDialog("GASDATA_DLG", [](DialogDriver& d) {
    d.Paste(143, "Argon");
    d.Click(144);
  });
  std::string shown_after;
  // The text read here is Air's 7.2 and not the record's 0, which shows that this script meets the
  // dialog after it has opened again.
  automation::OnDialog("GASPARAM_DLG", [&shown_after](DialogDriver& d) {
    shown_after = d.Text(149);
    d.Click(platform::kIdCancel);
  });
  Command(kGasLibraryCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Input a proper value!\n           (1<=Z<=92)");
  EXPECT_EQ(shown_after, "7.2");
  // The comparison is with the altered text: neither the refusal nor Cancel may rewrite or repair
  // the file.
  EXPECT_EQ(ReadAll(data_ / "data.gas"), gas);
  EXPECT_EQ(params().gas.zg, 7.2);
}

// The limits themselves, 0.089 and 10, are refused, while 0.09 and 9.99 just inside them pass.
TEST_F(LibrariesTest, GasDensityLimitsAreExclusive) {
  Start();
  const struct {
    const char* density;
    bool accepted;
  } kCases[] = {{"0.089", false}, {"10", false}, {"0.09", true}, {"9.99", true}};
  for (const auto& c : kCases) {
    automation::Reset();
    bool ended = false;
    automation::OnDialog("GASDATA_DLG", [](DialogDriver& d) {
      d.Paste(143, "Air");
      d.Click(144);
    });
    automation::OnDialog("GASPARAM_DLG", [&c, &ended](DialogDriver& d) {
      d.Paste(150, c.density);
      // The check runs on the change itself, so a refused density has ended the dialog before a
      // button is clicked. Only a dialog still open is cancelled.
      ended = d.Ended();
      if (!ended) d.Click(platform::kIdCancel);
    });
    // Serves the dialog that opens again after a refusal. An accepted density needs no second
    // showing, as the first script cancels it.
    automation::OnDialog("GASPARAM_DLG", [](DialogDriver& d) { d.Click(platform::kIdCancel); });
    Command(kGasLibraryCommand);
    EXPECT_EQ(ended, !c.accepted) << c.density;
    if (!c.accepted) {
      ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.density;
      EXPECT_EQ(automation::MessageBoxes()[0].text, "Input a proper value!\n      (0.089<Rho<10)");
    }
  }
  // Even the accepted 9.99 was only typed and then cancelled, so Air's density is unchanged.
  EXPECT_EQ(params().gas.rho_gl, 1.286) << "NO Change keeps the gas";
}

// The expected file is built from the original by the same text edits, so a rewrite that disturbs
// spacing, order or another record fails. Each step starts from the file the previous one left.
TEST_F(LibrariesTest, ModifyAddAndDeleteRewriteTheGasLibrary) {
  Start();
  const std::string original = ReadAll(data_ / "data.gas");

  Change(GasLibraryDefinition(), kGasLibraryCommand, "Argon", [](DialogDriver& d) { d.Paste(150, "1.79"); });
  std::string expected = original;
  expected.replace(expected.find(" GD=1.783;"), 10, " GD=1.79;");
  EXPECT_EQ(ReadAll(data_ / "data.gas"), expected);
  EXPECT_EQ(params().gas.name.text.View(), "Argon");
  EXPECT_EQ(params().gas.rho_gl, 1.79);

  // Typing a new name over Argon's adds a record and does not rename the old one: Argon stays in
  // the expected text with its 1.79.
  Change(GasLibraryDefinition(), kGasLibraryCommand, "Argon", [](DialogDriver& d) {
    d.Paste(148, "Krypton");
    d.Paste(149, "36");
    d.Paste(150, "3.749");
  });
  // Added after the last record's last value, before the closing line.
  expected.insert(expected.rfind(';') + 1, "\n\n[Krypton]\n AN=36;\n GD=3.749;");
  EXPECT_EQ(ReadAll(data_ / "data.gas"), expected);

  // Button 147 removes the record. The blank lines that came with Krypton must go too, which
  // leaves the original with only Argon's density changed.
  Change(GasLibraryDefinition(), kGasLibraryCommand, "Krypton", [](DialogDriver& d) { d.Click(147); });
  std::string without = original;
  without.replace(without.find(" GD=1.783;"), 10, " GD=1.79;");
  EXPECT_EQ(ReadAll(data_ / "data.gas"), without);
  // No file of this name may be left beside the library after the three rewrites.
  EXPECT_FALSE(std::filesystem::exists(data_ / "-tmpfile.tmp"));
}

TEST_F(LibrariesTest, TheSpecimenLibrarySetsTheFlagAndRewritesItsFile) {
  Start();
  Choose(SpecimenLibraryDefinition(), kSpecimenLibraryCommand, "Gold");
  EXPECT_TRUE(params().specimen.from_library);
  EXPECT_EQ(params().specimen.name.text.View(), "Gold");
  EXPECT_EQ(params().specimen.z, 79);
  EXPECT_EQ(params().specimen.rho, 19.32);

  // "NO Change" leaves the specimen as it was before the library opened.
  params().specimen.from_library = false;
  automation::OnDialog("BULKDATA_DLG", [](DialogDriver& d) {
    d.Paste(134, "Silver");
    d.Click(135);
  });
  // The new name is typed but cancelled, so neither "Silver" nor "Sterling" may reach the
  // specimen.
  automation::OnDialog("BULKPARAM_DLG", [](DialogDriver& d) {
    d.Paste(139, "Sterling");
    d.Click(platform::kIdCancel);
  });
  Command(kSpecimenLibraryCommand);
  // The flag was cleared by hand after Gold had set it, so a cancelled visit to the library that
  // set it again would show here.
  EXPECT_FALSE(params().specimen.from_library);
  EXPECT_EQ(params().specimen.name.text.View(), "Gold");

  const std::string original = ReadAll(data_ / "data.blk");
  Change(SpecimenLibraryDefinition(), kSpecimenLibraryCommand, "Gold", [](DialogDriver& d) { d.Paste(142, "19.3"); });
  std::string expected = original;
  expected.replace(expected.find(" TD=19.32;"), 10, " TD=19.3;");
  EXPECT_EQ(ReadAll(data_ / "data.blk"), expected);

  // A specimen record holds three values where a gas has two. Fields 139 to 142 take the name, AN,
  // AW and TD, in the order of the record added below.
  Change(SpecimenLibraryDefinition(), kSpecimenLibraryCommand, "Gold", [](DialogDriver& d) {
    d.Paste(139, "Uranium");
    d.Paste(140, "92");
    d.Paste(141, "238.029");
    d.Paste(142, "18.95");
  });
  // A separate copy, so that `expected` still describes the file before the addition and can check
  // the deletion.
  std::string added = expected;
  added.insert(added.rfind(';') + 1, "\n\n[Uranium]\n AN=92;\n AW=238.029;\n TD=18.95;");
  EXPECT_EQ(ReadAll(data_ / "data.blk"), added);
  Change(SpecimenLibraryDefinition(), kSpecimenLibraryCommand, "Uranium", [](DialogDriver& d) { d.Click(138); });
  EXPECT_EQ(ReadAll(data_ / "data.blk"), expected);
}

TEST_F(LibrariesTest, MissingLibraryFilesSaySoAndChangeNothing) {
  Start();
  std::filesystem::remove(data_ / "data.gas");
  std::filesystem::remove(data_ / "data.blk");
  // No dialog is scripted, because each command is expected to end with its message alone.
  Command(kGasLibraryCommand);
  Command(kSpecimenLibraryCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the data file, DATA.GAS, in the directory\n in which MC Program exists.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
  EXPECT_EQ(automation::MessageBoxes()[1].text,
            "Put the data file, DATA.BLK, in the directory\n in which MC Program exists.");
  EXPECT_EQ(params().gas.name.text.View(), "Air");
  EXPECT_FALSE(params().specimen.from_library);
}

}  // namespace
}  // namespace vapormc::testing
