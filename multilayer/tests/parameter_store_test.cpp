/*
 * Checks the store that keeps each parameter as typed text, a backup of that text and a converted
 * number. Texts change first; numbers follow only when ConvertTexts runs, and backups only when
 * they are saved or a field is reset. The tests follow these three copies through editing, a
 * changed film count and a finished run.
 */
#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/result_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace layermc {
namespace {

TEST(ParameterStore, StartsWithThreeFilmsOnSilicon) {
  ParameterStore p;
  EXPECT_EQ(p.run.eo_text.text.View(), "15");
  EXPECT_EQ(p.run.t_text.text.View(), "0");
  EXPECT_EQ(p.run.tn_text.text.View(), "199");
  EXPECT_EQ(p.run.ln_text.text.View(), "3");
  EXPECT_EQ(p.run.eo, 15);
  EXPECT_EQ(p.run.tn, 199);
  struct Slot {
    const char *name, *z, *w, *rho, *t;
  };
  constexpr Slot kSlots[] = {
      {"Aluminium", "13", "26.9815", "2.69", "1500"}, {"Carbon", "6", "12.011", "2.25", "7000"},
      {"Tungsten", "74", "183.85", "19.1", "1000"},   {"Silicon", "14", "28.0855", "2.34", "1000"},
  };
  for (int i = 0; i < kLayerSlots; ++i) {
    // Only the three films and the substrate have materials of their own; the remaining slots
    // share one placeholder with silicon's values.
    const Slot& s = i < 4 ? kSlots[i] : Slot{"Name Unknown", "14", "28.0855", "2.34", "1000"};
    const LayerParams& layer = p.layers[i];
    EXPECT_EQ(layer.name.text.View(), s.name) << i;
    EXPECT_EQ(layer.z_text.text.View(), s.z) << i;
    EXPECT_EQ(layer.w_text.text.View(), s.w) << i;
    EXPECT_EQ(layer.rho_text.text.View(), s.rho) << i;
    EXPECT_EQ(layer.t_text.text.View(), s.t) << i;
    EXPECT_FALSE(layer.t_text.ChangedSinceBackup()) << i;
    // The layers' numbers wait for ConvertTexts, unlike the beam energy and trajectory count
    // above, which start out matching their texts.
    EXPECT_EQ(layer.z, 0) << "numbers start at zero, slot " << i;
    EXPECT_EQ(layer.thickness, 0) << i;
  }
}

TEST(ParameterStore, ConvertTextsFillsFilmsAndLeavesTheSubstrateThickness) {
  ParameterStore p;
  p.layers[0].z_text.text.Set("26.5");  // a mean atomic number is used as it is
  // Differs from the slot's text, "1000", so the check below can tell a kept value from a
  // converted one.
  p.layers[3].thickness = 1234;
  p.ConvertTexts();
  EXPECT_EQ(p.layers[0].z, 26.5);
  EXPECT_EQ(p.layers[0].thickness, 1500);
  EXPECT_EQ(p.layers[0].label_thickness, 1500);
  EXPECT_EQ(p.layers[2].w, 183.85);
  EXPECT_EQ(p.layers[3].rho, 2.34);
  EXPECT_EQ(p.layers[3].thickness, 1234);
  EXPECT_EQ(p.layers[4].z, 0) << "slots below the substrate are not converted";
}

TEST(ParameterStore, FilmCountChangeTurnsTheFormerSubstrateIntoAFilm) {
  ParameterStore p;
  // Puts the substrate slot in the state to be repaired: its thickness text is no number, and a
  // film needs one.
  p.layers[3].t_text.Reset("NO USE");
  p.run.ln_text.text.Set("4");
  // Takes the former count, 3, which is also the old substrate's slot. It has to run before the
  // conversion, which now treats that slot as a film and reads its thickness text.
  p.ResetFormerSubstrate(3);
  p.ConvertTexts();
  EXPECT_EQ(p.layers[3].name.text.View(), "Silicon");
  EXPECT_EQ(p.layers[3].t_text.text.View(), "1000");
  EXPECT_EQ(p.layers[3].t_text.backup.View(), "1000");
  EXPECT_EQ(p.layers[3].thickness, 1000);
  EXPECT_EQ(p.layers[4].name.text.View(), "Name Unknown");
  // With four films slot 4 is the substrate, so its material is now converted.
  EXPECT_EQ(p.layers[4].z, 14);
}

TEST(ParameterStore, TextsAreCutAtTheirCapacity) {
  ParameterStore p;
  p.run.eo_text.text.Set("123456789012345");
  p.run.tn_text.text.Set("123456789012");
  p.layers[0].name.text.Set("A material name longer than nineteen characters");
  EXPECT_EQ(p.run.eo_text.text.View(), "123456789");
  EXPECT_EQ(p.run.tn_text.text.View(), "1234567890");  // 10 digits: a counter run counts up to 10^9
  EXPECT_EQ(p.layers[0].name.text.View(), "A material name lon");
  // Measured through the C string as well, which shows that the terminator sits right after the 19
  // kept characters.
  EXPECT_EQ(std::string(p.layers[0].name.text.CStr()).size(), 19u);
}

TEST(ParameterStore, BackupsRestoreAndLibraryFlagsClear) {
  ParameterStore p;
  p.run.eo_text.text.Set("700");
  // Setting the text alone leaves the backup at "15", which is what makes the change visible and
  // the restore possible.
  EXPECT_TRUE(p.run.eo_text.ChangedSinceBackup());
  p.run.eo_text.RestoreBackup();
  EXPECT_EQ(p.run.eo_text.text.View(), "15");
  p.layers[0].w_text.text.Set("27");
  p.SaveAllBackups();
  EXPECT_EQ(p.layers[0].w_text.backup.View(), "27");
}

TEST(ParameterStore, CompletedTrajectoriesRewriteTheCount) {
  ParameterStore p;
  // Updates number and text together, since the header line is built from the text.
  p.RecordCompletedTrajectories(51);
  EXPECT_EQ(p.run.tn, 51);
  EXPECT_EQ(p.run.tn_text.text.View(), "51");
}

TEST(ParameterStore, HeaderLineShowsTheTextsAsTyped) {
  ParameterStore p;
  // The number stays 15 and is not consulted; the header must show the typed decimal.
  p.run.eo_text.text.Set("15.0");
  EXPECT_EQ(HeaderLine(p.run), "  Eo(kV)=15.0;  Tilt(deg)=0;  Traj.No.=199");
}

}  // namespace
}  // namespace layermc
