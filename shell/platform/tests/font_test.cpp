/*
 * Checks the default font's metrics against the room the programs leave for text, and how
 * Font::Create turns a face name and a height into an installed family.
 * RestrictInstalledFontFamilies imitates a machine with fewer fonts. That limit outlives the call,
 * so the fixture lifts it after each test. The families named here must be installed where the
 * tests run.
 */
#include "shell/platform/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr char kJapaneseFace[] = "ＭＳゴシック";

class FontTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a restricted list does not reach the next test.
  void TearDown() override { RestrictInstalledFontFamilies(std::nullopt); }
};

TEST_F(FontTest, DefaultFontKeepsTheDocumentedLayouts) {
  const FontMetrics metrics = Font::Default().Metrics();
  EXPECT_EQ(metrics.ascent + metrics.descent, metrics.height);
  EXPECT_GE(metrics.external_leading, 0);
  // Thin-film labels are stacked 16 pixels apart.
  EXPECT_LE(metrics.height + metrics.external_leading, 16);
  EXPECT_GE(metrics.height, 13);
  EXPECT_GE(metrics.average_char_width, 5);
  // The progress text at x = 150 ends before the Escape hint at x = 300.
  EXPECT_LT(TextExtent("Trajectory (100%)").width, 150);
  EXPECT_EQ(TextExtent("Trajectory (100%)").height, metrics.height);
  EXPECT_EQ(TextExtent("").width, 0);
}

TEST_F(FontTest, SystemIsTheDefaultFontAtItsOneSize) {
  for (const char* face : {"System", "system", ""}) {
    // The requested 12 has no effect on this face; its case does not matter, and an empty name
    // selects it too.
    EXPECT_EQ(Font::Create(face, 12), Font::Default()) << face;
  }
}

struct HeightCase {
  const char* face;
  int height;
  const char* family;
};

TEST_F(FontTest, NamedFontsHaveTheRequestedCharacterHeight) {
  const std::vector<HeightCase> cases = {
      {kJapaneseFace, 12, "IPAGothic"},
      {kJapaneseFace, 20, "IPAGothic"},
      {"DejaVu Sans Mono", 10, "DejaVu Sans Mono"},
      {"dejavu serif", 24, "DejaVu Serif"},
      {"Helv", 13, "DejaVu Sans"},
      {"Helv", 8, "DejaVu Sans"},
  };
  for (const HeightCase& c : cases) {
    const std::string what = std::string(c.face) + " at " + std::to_string(c.height);
    const auto font = Font::Create(c.face, c.height);
    ASSERT_TRUE(font) << what;
    EXPECT_EQ(font->Family(), c.family) << what;
    const FontMetrics metrics = font->Metrics();
    // The cell may fall one pixel short of the request but not exceed it: 12 accepts 11 or 12.
    EXPECT_LE(metrics.height, c.height) << what;
    EXPECT_GE(metrics.height, c.height - 1) << what;
    EXPECT_GT(metrics.average_char_width, 0) << what;
  }
}

TEST_F(FontTest, HeightZeroIsTheDefaultCellAndNegativeIsRefused) {
  const auto japanese = Font::Create(kJapaneseFace);
  ASSERT_TRUE(japanese);
  EXPECT_LE(japanese->Metrics().height, Font::Default().Metrics().height);
  EXPECT_FALSE(Font::Create(kJapaneseFace, -12));
}

TEST_F(FontTest, JapaneseFaceFailsWithoutAJapaneseCapableFamily) {
  RestrictInstalledFontFamilies(std::vector<std::string>{"DejaVu Sans", "DejaVu Sans Mono"});
  EXPECT_FALSE(Font::Create(kJapaneseFace, 12));
  // The same restriction leaves System available, so only the Japanese face fails.
  EXPECT_TRUE(Font::Create("System", 12));

  // The face must come back once the restriction is lifted, so an earlier failure may not be
  // remembered.
  RestrictInstalledFontFamilies(std::nullopt);
  EXPECT_TRUE(Font::Create(kJapaneseFace, 12));
}

TEST_F(FontTest, JapaneseFaceTakesAnyJapaneseCapableFamilyWhenThePreferredOneIsMissing) {
  // IPAGothic, the usual choice for this face, is left out of the list.
  RestrictInstalledFontFamilies(std::vector<std::string>{"DejaVu Sans", "IPAPGothic"});
  const auto font = Font::Create(kJapaneseFace, 12);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Family(), "IPAPGothic");
}

}  // namespace
}  // namespace platform
