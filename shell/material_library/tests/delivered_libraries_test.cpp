// The libraries delivered in data/: their syntax as the editor relies on it,
// every value within the dialogs' ranges, and the mean atomic numbers and
// weights of the compositions in tools/ by the calculators' atom-fraction rule.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/core/element_table.h"
#include "physics/text_number.h"
#include "shell/material_library/material_library.h"
#include "shell/records/element_record.h"

namespace mcshell {
namespace {

using mcphysics::Atof;

// Set by the build, so the tests find their data whatever the working directory.
const std::string kSourceDir = MC_SOURCE_DIR;

// One symbol of a formula with its quantity, which is a number of atoms or a weight proportion, as
// the composition's line says. The element points into ElementTable and is not owned.
struct Part {
  const calculators::ElementRow* element;
  double quantity;
};

const calculators::ElementRow* ElementOf(std::string_view symbol) {
  for (const calculators::ElementRow& row : calculators::ElementTable) {
    if (row.symbol == symbol) return &row;
  }
  return nullptr;
}

// "Al2O3" or "Cu70Zn30": symbols, each with an optional quantity (1 if none).
std::vector<Part> ParseFormula(const std::string& formula) {
  std::vector<Part> parts;
  std::size_t i = 0;
  while (i < formula.size()) {
    std::size_t end = i + 1;
    // A symbol is one character plus at most one lower-case letter, so "Co" is cobalt while "CO"
    // is carbon and oxygen.
    if (end < formula.size() && std::islower(static_cast<unsigned char>(formula[end]))) ++end;
    const calculators::ElementRow* element = ElementOf(std::string_view(formula).substr(i, end - i));
    // One unknown symbol discards the whole formula; the callers take an empty list as a failure.
    if (element == nullptr) return {};
    const std::size_t digits = mcphysics::DecimalPrefixLength(std::string_view(formula).substr(end));
    parts.push_back({element, digits == 0 ? 1.0 : Atof(formula.substr(end, digits))});
    // `end` is past `i` even without digits, so each pass moves forward.
    i = end + digits;
  }
  return parts;
}

struct Mean {
  double z;
  double weight;
};

// The atom-fraction means; with by_weight the quantities are weight
// proportions and become atom proportions through the atomic weights.
Mean MeanOf(const std::vector<Part>& parts, bool by_weight) {
  // For H2O by atoms, the mean Z is (1 * 2 + 8 * 1) / 3 = 3.33. For Cu70Zn30 by weight, 70 / 63.5
  // and 30 / 65.4 give about 1.10 and 0.46 atoms, and so a mean Z of about 29.3.
  double s = 0, sz = 0, sa = 0;
  for (const Part& part : parts) {
    const double q = by_weight ? part.quantity / part.element->atomic_weight : part.quantity;
    s += q;
    sz += part.element->z * q;
    sa += part.element->atomic_weight * q;
  }
  // Needs at least one part, or s is 0; both callers assert that before the call.
  return {sz / s, sa / s};
}

std::vector<std::vector<std::string>> TableLines(const std::string& path) {
  // A file that cannot be opened gives an empty table, which then differs in size from a library
  // that has records.
  std::ifstream file(path);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '|');) {
      const std::size_t first = field.find_first_not_of(' ');
      const std::size_t last = field.find_last_not_of(' ');
      // A field of nothing but spaces becomes an empty text and keeps its place, so later fields
      // do not shift.
      fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    }
    lines.push_back(fields);
  }
  return lines;
}

// The layout the library writer produces, so that a rewrite of one record
// leaves every other byte as it was.
void ExpectDeliveredSyntax(const MaterialLibrary& library, const char* file, const char* const keys[],
                           int value_count) {
  // A failed ASSERT leaves only this function and the calling test goes on. It is fatal here
  // because records.back() below needs a record.
  ASSERT_FALSE(library.records.empty()) << file;
  const std::size_t heading_end = library.bytes.find('[');
  // The "*" stands three bytes before the first "[", with the two LF bytes between them.
  EXPECT_EQ(library.bytes.rfind('*', heading_end), heading_end - 3) << file << ": heading";
  for (const MaterialRecord& record : library.records) {
    const std::string& name = record.name;
    // Fatal, because the loop below indexes the values up to value_count.
    ASSERT_EQ(static_cast<int>(record.values.size()), value_count) << file << ": " << name;
    EXPECT_FALSE(name.empty()) << file;
    EXPECT_LE(name.size(), kLibraryNameCapacity) << file << ": " << name;
    std::string layout = "\n\n[" + name + "]";
    for (int i = 0; i < value_count; ++i) {
      EXPECT_LE(record.values[i].size(), kLibraryValueCapacity) << file << ": " << name;
      layout += std::string("\n ") + keys[i] + "=" + record.values[i] + ";";
    }
    // A record begins right after the "*" or ";" before it, so its bytes include the two LF bytes.
    // The parser takes values by position whatever their keys, so this comparison is what checks
    // the key names and the spacing.
    EXPECT_EQ(library.bytes.substr(record.begin, record.end - record.begin), layout) << file << ": " << name;
    // FindMaterial returns the first name that contains the text, so a name must come before any
    // longer one that includes it: were "Al2O3" ahead of "Al", a search for "Al" would return the
    // wrong record.
    EXPECT_EQ(FindMaterial(library, name), &record) << file << ": an earlier name contains " << name;
  }
  const std::string closing = library.bytes.substr(library.append_at);
  // Holds only if no ";" follows the last record, so that an added record goes directly after it.
  EXPECT_EQ(library.append_at, library.records.back().end) << file;
  EXPECT_GE(closing.size(), 9u) << file;
  EXPECT_LE(closing.size(), 27u) << file;
  EXPECT_EQ(closing.find_first_of("[];"), std::string::npos) << file;
}

TEST(DeliveredLibraries, MaterialLibrary) {
  const std::optional<MaterialLibrary> library =
      ReadMaterialLibrary(kSourceDir + "/data/data.blk", kMaterialValueCount);
  ASSERT_TRUE(library.has_value());
  constexpr const char* kKeys[] = {"AN", "AW", "TD"};
  ExpectDeliveredSyntax(*library, "data.blk", kKeys, kMaterialValueCount);

  const auto compositions = TableLines(kSourceDir + "/tools/library_materials.txt");
  // Line i of the table describes record i. Equal sizes keep the index valid in both lists, and
  // the name comparison below confirms each pair.
  ASSERT_EQ(compositions.size(), library->records.size());
  EXPECT_GE(library->records.size(), 40u);
  for (std::size_t i = 0; i < compositions.size(); ++i) {
    const MaterialRecord& record = library->records[i];
    const std::vector<std::string>& line = compositions[i];
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(record.name, line[0]);
    const double z = Atof(record.values[0]);
    const double w = Atof(record.values[1]);
    const double rho = Atof(record.values[2]);
    EXPECT_TRUE(z >= 1 && z <= 92) << record.name << " Z = " << z;
    EXPECT_TRUE(w >= 1 && w <= 260) << record.name << " W = " << w;
    EXPECT_TRUE(rho > 0 && rho < 23) << record.name << " Rho = " << rho;

    const std::vector<Part> parts = ParseFormula(line[2]);
    ASSERT_FALSE(parts.empty()) << record.name << ": " << line[2];
    // Only "wt%" in the second field selects weight proportions; with any other text the
    // quantities count atoms.
    const Mean mean = MeanOf(parts, line[1] == "wt%");
    // five significant digits for Z as the calculator rounds it, eight for W
    EXPECT_NEAR(z, mean.z, mean.z * 5.1e-5) << record.name;
    // Rounding to eight significant digits moves a value by at most 5e-8 of itself; the extra 0.1
    // leaves room for floating-point error. Eight digits and a decimal point also just fill
    // kLibraryValueCapacity, 9.
    EXPECT_NEAR(w, mean.weight, mean.weight * 5.1e-8) << record.name;
    if (parts.size() == 1) {
      // a pure element agrees with the element files
      const int element_z = parts[0].element->z;
      EXPECT_EQ(z, element_z) << record.name;
      // Compared exactly, since a single element needs no averaging and so no rounding allowance.
      EXPECT_EQ(w, parts[0].element->atomic_weight) << record.name;
      const ElementValue density = ReadElementValue(kSourceDir + "/data/aro_data", element_z, kDensityRange);
      // The density is compared as text, so "2.70" would not match "2.7".
      EXPECT_EQ(record.values[2], density.text) << record.name;
    }
  }
}

TEST(DeliveredLibraries, GasLibrary) {
  const std::optional<MaterialLibrary> library =
      ReadMaterialLibrary(kSourceDir + "/data/data.gas", kGasValueCount);
  ASSERT_TRUE(library.has_value());
  constexpr const char* kKeys[] = {"AN", "GD"};
  ExpectDeliveredSyntax(*library, "data.gas", kKeys, kGasValueCount);

  // the parameter store's defaults for air
  const MaterialRecord* air = FindMaterial(*library, "Air");
  ASSERT_NE(air, nullptr);
  EXPECT_EQ(air->values, (std::vector<std::string>{"7.2", "1.286"}));

  const auto compositions = TableLines(kSourceDir + "/tools/library_gases.txt");
  ASSERT_EQ(compositions.size(), library->records.size());
  for (std::size_t i = 0; i < compositions.size(); ++i) {
    const MaterialRecord& record = library->records[i];
    ASSERT_EQ(compositions[i].size(), 2u);
    EXPECT_EQ(record.name, compositions[i][0]);
    const double z = Atof(record.values[0]);
    const double density = Atof(record.values[1]);
    EXPECT_TRUE(z >= 1 && z <= 92) << record.name << " Z = " << z;
    // The lower bound lies just under hydrogen, 2.016 / 22.4 = 0.09.
    EXPECT_TRUE(density > 0.089 && density < 10) << record.name << " density = " << density;

    // each molecule by atom fractions, its density its molar mass over
    // 22.4 l; then the mixture weighted by volume percent
    double total = 0, sz = 0, sd = 0;
    // Components are separated by commas, each a formula followed by its volume percent, as in "N2
    // 75,O2 25".
    std::istringstream components(compositions[i][1]);
    for (std::string component; std::getline(components, component, ',');) {
      std::istringstream fields(component);
      std::string formula;
      double percent = 0;
      // A component without a number keeps 0 percent and adds nothing to the sums.
      fields >> formula >> percent;
      const std::vector<Part> atoms = ParseFormula(formula);
      ASSERT_FALSE(atoms.empty()) << record.name << ": " << formula;
      const Mean molecule = MeanOf(atoms, false);
      double molar_mass = 0;
      // The mass of the whole molecule, unlike the per-atom mean in `molecule.weight`: for N2
      // about 28, not 14.
      for (const Part& atom : atoms) molar_mass += atom.element->atomic_weight * atom.quantity;
      total += percent;
      sz += molecule.z * percent;
      sd += molar_mass / 22.4 * percent;
    }
    // Dividing by the total means the percentages need not add up to 100. N2 at 75 and O2 at 25
    // give (7 * 75 + 8 * 25) / 100 = 7.25.
    EXPECT_NEAR(z, sz / total, sz / total * 1e-4) << record.name;
    // Allows for a density rounded to four significant digits, an error of at most 5e-4 of the
    // value.
    EXPECT_NEAR(density, sd / total, sd / total * 5.1e-4) << record.name;
  }
}

}  // namespace
}  // namespace mcshell
