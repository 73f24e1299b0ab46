// The Specimen Selection dialog: its table of element buttons, the lookups of
// the element picked, the silicon fallback and the system-menu close.
#include <fstream>
#include <iterator>
#include <string>

#include "depthdist/app/tests/depthmc_fixture.h"

namespace depthmc::testing {
namespace {

using SpecimenSelectionTest = DepthMcTest;

// Looks a control up by its id in the template's own list and returns a reference, so nothing is
// copied.
const platform::ControlTemplate& Control(int id) {
  for (const platform::ControlTemplate& c : SpecimenSelectionTemplate().controls)
    if (c.id == id) return c;
  // An unknown id yields a default control, so a missing button shows up as failed comparisons in
  // the caller. It is static because a reference to it is returned.
  static const platform::ControlTemplate none;
  return none;
}

TEST_F(SpecimenSelectionTest, TheTableHasOneButtonPerElementInItsPlace) {
  const platform::DialogTemplate& t = SpecimenSelectionTemplate();
  EXPECT_EQ(t.caption, "Specimen Selection");
  EXPECT_EQ(t.cx, 290);
  EXPECT_EQ(t.cy, 140);
  // Columns are 15 units apart from x = 10 and rows 12 apart from y = 22. Iron, in column 8 of row
  // 4, is at 10 + 7 * 15 = 115 and 22 + 3 * 12 = 58. La to Lu and the row from Ac stand apart
  // below the main table, so Hf follows Ba's row at x = 55, the same column as La.
  const struct {
    int z;
    std::string_view symbol;
    int x, y;
  } kCases[] = {{1, "H", 10, 22}, {2, "He", 265, 22}, {5, "B", 190, 34}, {26, "Fe", 115, 58},
                {56, "Ba", 25, 82}, {57, "La", 55, 106}, {71, "Lu", 265, 106}, {72, "Hf", 55, 82},
                {89, "Ac", 55, 118}, {92, "U", 100, 118}};
  for (const auto& c : kCases) {
    const platform::ControlTemplate& b = Control(kElementButtonBase + c.z);
    EXPECT_EQ(b.text, c.symbol) << c.z;
    EXPECT_EQ(b.x, c.x) << c.z;
    EXPECT_EQ(b.y, c.y) << c.z;
    EXPECT_EQ(b.cx, 15);
    EXPECT_EQ(b.cy, 12);
  }
  // 140 is hydrogen's button, 139 + 1.
  EXPECT_EQ(Control(140).kind, platform::ControlKind::kDefaultButton);
  int statics = 0;
  for (const platform::ControlTemplate& c : t.controls) {
    if (c.kind != platform::ControlKind::kStatic) continue;
    ++statics;
    // These two labels stand one button width left of x = 55, where the La and Ac rows start.
    if (c.text == "L" || c.text == "A") {
      EXPECT_EQ(c.x, 40) << c.text;
    }
  }
  EXPECT_EQ(statics, 22);
}

TEST_F(SpecimenSelectionTest, PickingAnElementReadsItsNameWeightAndDensity) {
  Start();
  Select(92);
  EXPECT_EQ(state().specimen.name, "U (Uranium)");
  EXPECT_EQ(state().specimen.z, 92);
  EXPECT_NEAR(state().specimen.atomic_weight, 238.03, 0.01);
  EXPECT_EQ(state().selection_name, "U (Uranium)");
  EXPECT_TRUE(automation::MessageBoxes().empty());
}

TEST_F(SpecimenSelectionTest, AClosedDialogKeepsThePreviousSpecimen) {
  Start();
  // Copper is picked first because it differs from the silicon fallback: a close wrongly handled
  // as a failed lookup would show as Si.
  Select(29);
  automation::OnDialog("SPECIMENSELECT_DLG", [](automation::DialogDriver& d) { d.CloseFromSystemMenu(); });
  window().SendCommand(kSpecimenCommand);
  EXPECT_EQ(state().specimen.name, "Cu (Copper)");
  EXPECT_EQ(state().specimen.z, 29);
}

// Whichever file is missing, its message names it, the specimen is silicon
// and the Parameters dialog accepts the name, so the next run starts.
TEST_F(SpecimenSelectionTest, AMissingFileIsNamedAndLeavesSiliconThatRuns) {
  const struct {
    const char* file;
    std::string_view message;
  } kCases[] = {
      {"an_data", "Put the file, AN_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aw_data", "Put the file, AW_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aro_data", "Put the file, ARO_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
  };
  Start();
  for (const auto& c : kCases) {
    automation::Reset();
    program_.state = {};
    program_.state.fixed_seed = 1;
    // With copper in place, silicon after the next pick can only come from the fallback. The seed
    // is set again above because the fresh state cleared it.
    Select(29);
    ASSERT_EQ(state().specimen.name, "Cu (Copper)");
    const std::filesystem::path moved = dir_ / c.file;
    // The file is away for this one pick and is back before any check, so each row lacks its own
    // file alone.
    std::filesystem::rename(data_ / c.file, moved);
    Select(26);
    std::filesystem::rename(moved, data_ / c.file);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.file;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message);
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING");
    EXPECT_EQ(state().specimen.name, "Si (Silicon)");
    EXPECT_EQ(state().specimen.z, 14);
    EXPECT_EQ(state().specimen.density_text, "2.34");
    RunDefaults();
    // The count is still 1 after the run, so the Parameters dialog raised no warning of its own
    // about the silicon name or density.
    EXPECT_EQ(automation::MessageBoxes().size(), 1u) << c.file;
    // The default of 19 trajectories gives 152 for the first line and 76 for the second, 228 in
    // all, so the run went to its end.
    EXPECT_EQ(state().last.run.done, 8 * 19 + 4 * 19) << c.file;
  }
}

// A value its quantity cannot take is refused as a missing file is: the same
// message, and silicon, which runs.
TEST_F(SpecimenSelectionTest, AnUnusableValueIsNamedAndLeavesSiliconThatRuns) {
  // The values cover zero, a negative number and 1e999, which is beyond the largest double (about
  // 1.8e308).
  const struct {
    const char* file;
    const char* value;
    std::string_view message;
  } kCases[] = {
      {"aro_data", "0", "Put the file, ARO_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aro_data", "1e999", "Put the file, ARO_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aro_data", "-7.87", "Put the file, ARO_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aw_data", "0", "Put the file, AW_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
      {"aw_data", "1e999", "Put the file, AW_DATA,\n in the same directory\n in which DEPTHMC program is installed."},
  };
  Start();
  for (const auto& c : kCases) {
    automation::Reset();
    program_.state = {};
    program_.state.fixed_seed = 1;
    std::string text;
    {
      // The inner block closes the input stream before the same file is opened for writing. Binary
      // mode keeps the line ends, so the saved text can be put back byte for byte.
      std::ifstream in(data_ / c.file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Points just past "Fe=". The text from there up to the next ';' is replaced, so with the
    // value 0 the record becomes "Fe=0;" and the rest of the file is unchanged.
    const std::size_t record = text.find("Fe=") + 3;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog reads it.
    std::ofstream(data_ / c.file, std::ios::binary) << text.substr(0, record) << c.value
                                                    << text.substr(text.find(';', record));
    Select(26);
    // Puts the whole file back before the checks, as several rows change the same file.
    std::ofstream(data_ / c.file, std::ios::binary) << text;
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.file << " " << c.value;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message) << c.value;
    EXPECT_EQ(state().specimen.name, "Si (Silicon)") << c.file << " " << c.value;
    EXPECT_EQ(state().specimen.density_text, "2.34") << c.file << " " << c.value;
    RunDefaults();
    EXPECT_EQ(automation::MessageBoxes().size(), 1u) << c.file << " " << c.value;
    EXPECT_EQ(state().last.run.done, 8 * 19 + 4 * 19) << c.file << " " << c.value;
  }
}

}  // namespace
}  // namespace depthmc::testing
