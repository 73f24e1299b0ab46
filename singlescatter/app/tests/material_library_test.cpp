// Command 107: choosing FOILMC's material from "data.blk", and modifying,
// adding and deleting library records.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "shell/platform/dialog.h"
#include "singlescatter/app/material_library.h"
#include "singlescatter/app/tests/program_fixture.h"

namespace foilmc::testing {
namespace {

using automation::DialogDriver;

// Bound before any test runs. This works because the definition is built inside the function at
// its first call, not as a separate global.
const shell::LibraryDefinition& kLibrary = MaterialLibraryDefinition();
// The edit dialog uses the standard OK and Cancel ids for its Change and NO Change buttons.
constexpr int kChange = platform::kIdOk;
constexpr int kNoChange = platform::kIdCancel;

const std::filesystem::path kFixture =
    std::filesystem::path(MC_SOURCE_DIR) / "singlescatter/app/tests/fixtures/three_materials.blk";

// Binary mode keeps line ends as they are on disk; text mode could hide a difference in the byte
// for byte comparisons.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MaterialLibraryTest : public ProgramTest {
 protected:
  // Each test gets a fresh copy of the three materials, so one test's edits cannot reach the next.
  // The copy is in place before the program starts, and the final Reset clears what the start
  // recorded, so dialog and message counts begin at zero.
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::copy_file(kFixture, data_ / "data.blk", std::filesystem::copy_options::overwrite_existing);
    Start();
    automation::Reset();
  }

  // The script is registered before the command is sent, because the dialog opens and is answered
  // while the command is still running.
  void Library(std::function<void(DialogDriver&)> selection) {
    automation::OnDialog("MATERIALDATA_DLG", std::move(selection));
    frame_->window().SendCommand(kMaterialLibraryCommand);
  }

  void Choose(std::string name) {
    Library([name](DialogDriver& d) {
      d.Paste(kLibrary.combo, name);
      d.Click(kLibrary.ok_button);
    });
  }

  // "Parameters" for `name`, then `edit` on the edit dialog.
  void Edit(std::string name, std::function<void(DialogDriver&)> edit) {
    // Both scripts must be ready before the command: the click on Parameters leads to the edit
    // dialog within the same call.
    automation::OnDialog("MATERIALPARAM_DLG", std::move(edit));
    Library([name](DialogDriver& d) {
      d.Paste(kLibrary.combo, name);
      d.Click(kLibrary.parameters_button);
    });
  }

  std::string LibraryFile() const { return ReadAll(data_ / "data.blk"); }
  static std::string Original() { return ReadAll(kFixture); }
};

TEST_F(MaterialLibraryTest, TheSpecNamesFoilmcsDialogsAndIds) {
  EXPECT_EQ(kLibrary.file, "data.blk");
  EXPECT_EQ(kLibrary.selection_template, "MATERIALDATA_DLG");
  EXPECT_EQ(kLibrary.selection_caption, "Material Selection");
  EXPECT_EQ(kLibrary.name_label, "Specimen Name");
  EXPECT_EQ(kLibrary.edit_template, "MATERIALPARAM_DLG");
  EXPECT_EQ(kLibrary.edit_caption, "Specimen and its Parameters");
  // Listed by rising id, 133 to 138, which puts the name field last although the definition names
  // it earlier.
  EXPECT_EQ((std::vector<int>{kLibrary.combo, kLibrary.parameters_button, kLibrary.ok_button, kLibrary.modify_radio,
                              kLibrary.delete_radio, kLibrary.name_edit}),
            (std::vector<int>{133, 134, 135, 136, 137, 138}));
  ASSERT_EQ(kLibrary.values.size(), 3u);
  EXPECT_EQ(kLibrary.values[0].edit, 139);
  EXPECT_EQ(kLibrary.values[1].edit, 140);
  EXPECT_EQ(kLibrary.values[2].edit, 141);
}

TEST_F(MaterialLibraryTest, AChosenMaterialIsRunUnderItsName) {
  Choose("Gold");
  const FoilParameterStore& p = params();
  EXPECT_EQ(p.z_text.text.View(), "79");
  EXPECT_EQ(p.w_text.backup.View(), "196.9665");
  // Exact equality is fair here, since the number is converted from the same decimal text as the
  // literal.
  EXPECT_EQ(p.rho, 19.32);
  EXPECT_EQ(p.specimen_name.text.View(), "Gold");
  EXPECT_TRUE(p.from_library);

  // The whole atomic number at the dialog's opening looks nothing up.
  DrawOnOutOfPlot();
  RunDefaults();
  // The weight used by the run is the library's, which shows that opening the dialog did not
  // replace it with a looked-up one.
  EXPECT_EQ(state().run.material.material.a, 196.9665);
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=10;  Specimen=Gold;  Tilt(deg)=0;  Traj.No.=19"));
  // After the run the flag is cleared, while name_shown keeps the fact that the header carried the
  // name.
  EXPECT_TRUE(params().name_shown);
  EXPECT_FALSE(params().from_library);
}

TEST_F(MaterialLibraryTest, AMaterialChangedByHandLosesItsName) {
  Choose("Gold");
  DrawOnOutOfPlot();
  // The density goes from 19.32 to 19. The parameters command compares it with the number it
  // remembered at its start, finds a difference and drops the name, so the header lists the
  // values.
  RunWith([](DialogDriver& d) { d.Paste(kDensityField, "19"); });
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=10;  Z=79;  W=196.9665;  Rho(g/cc)=19;  Tilt(deg)=0;  Traj.No.=19"));
  EXPECT_FALSE(params().name_shown);
}

// A record whose values its fields would refuse is not taken: the dialog
// would otherwise reject and reopen for ever.
TEST_F(MaterialLibraryTest, AHandEditedRecordOutOfRangeIsRefused) {
  bool still_open = false;
  Library([&](DialogDriver& d) {
    d.Paste(kLibrary.combo, "Hand edited");
    d.Click(kLibrary.ok_button);
    // Read inside the script, while the dialog still exists. The dialog is then closed by hand,
    // because the refused record leaves it open.
    still_open = !d.Ended();
    d.CloseFromSystemMenu();
  });
  EXPECT_TRUE(still_open);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "\"Hand edited\" in DATA.BLK is not applied:\nInput a proper value!\n           (1<=Z<=99)");
  // The atomic number is still 13, so nothing of the refused record reached the parameters.
  EXPECT_EQ(params().z_text.text.View(), "13");
  EXPECT_FALSE(params().from_library);
}

TEST_F(MaterialLibraryTest, ParametersClosesTheSelectionBeforeTheEditDialog) {
  Edit("Aluminium", [](DialogDriver& d) { d.Click(kNoChange); });
  const auto& dialogs = automation::Dialogs();
  // Checked before indexing; the order of the two entries is the order in which the dialogs
  // opened.
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].name, "MATERIALDATA_DLG");
  EXPECT_EQ(dialogs[1].name, "MATERIALPARAM_DLG");
  EXPECT_EQ(LibraryFile(), Original());
  // NO Change leaves the specimen as it was before the library opened.
  EXPECT_FALSE(params().from_library);
  EXPECT_EQ(params().specimen_name.text.View(), "");
}

TEST_F(MaterialLibraryTest, ModifyAddAndDeleteRewriteTheFileByteForByte) {
  Edit("Aluminium", [](DialogDriver& d) {
    d.Paste(kLibrary.values[2].edit, "2.7");
    d.Click(kChange);
  });
  std::string expected = Original();
  // Eight characters, "TD=2.69;", give way to seven, so the expected file is one byte shorter. The
  // search takes the first match, which has to be the aluminium record.
  expected.replace(expected.find("TD=2.69;"), 8, "TD=2.7;");
  EXPECT_EQ(LibraryFile(), expected);
  EXPECT_EQ(automation::MessageBoxes().at(0).text, "Modify/Add OK?");
  EXPECT_EQ(params().rho_text.text.View(), "2.7");

  // `expected` carries over from step to step, since each edit works on the file the last one
  // left. The recorded messages are cleared, so index 0 is always the current step's question.
  automation::Reset();
  Edit("Gold", [](DialogDriver& d) {
    d.Paste(kLibrary.name_edit, "Gold alloy");
    d.Paste(kLibrary.values[1].edit, "190");
    d.Click(kChange);
  });
  // A changed name adds a record and leaves Gold as it was. The new one goes right after the last
  // semicolon, so whatever ends the file stays behind it. Its density, 19.32, comes from the Gold
  // record the edit started with.
  expected.insert(expected.rfind(';') + 1, "\n\n[Gold alloy]\n AN=79;\n AW=190;\n TD=19.32;");
  EXPECT_EQ(LibraryFile(), expected);
  EXPECT_EQ(params().specimen_name.text.View(), "Gold alloy");

  automation::Reset();
  Edit("Silicon carbide", [](DialogDriver& d) {
    d.Click(kLibrary.delete_radio);
    d.Click(kChange);
  });
  // The cut runs from the blank line before the record to the blank line before Gold, so it relies
  // on Gold coming next in the fixture.
  const std::size_t begin = expected.find("\n\n[Silicon carbide]");
  expected.erase(begin, expected.find("\n\n[Gold]") - begin);
  EXPECT_EQ(LibraryFile(), expected);
  EXPECT_EQ(automation::MessageBoxes().at(0).text, "Delete OK?");
  // The temporary file must not remain in the data directory after the rewrites.
  EXPECT_FALSE(std::filesystem::exists(data_ / "-tmpfile.tmp"));
}

TEST_F(MaterialLibraryTest, AMissingLibrarySaysWhereToPutIt) {
  std::filesystem::remove(data_ / "data.blk");
  // The script does nothing, so the one message box can only come from the missing file.
  Library([](DialogDriver&) {});
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Put the data file, DATA.BLK, in the directory\n in which MC Program exists.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Error");
  // The material from before the command is kept when the library cannot be read.
  EXPECT_EQ(params().z_text.text.View(), "13");
}

}  // namespace
}  // namespace foilmc::testing
