/*
 * Loads the icon bar pictures and the start-up picture by folder and name and checks their sizes,
 * and that an unknown name yields no picture.
 */
#include "shell/resources/bitmap_resources.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

TEST(BitmapResources, EveryPictureOfTheFrameIsThereAtItsSize) {
  struct Case {
    const char* folder;
    const char* name;
    int width, height;
  };
  const std::string states[] = {"Up", "Dn", "In"};
  constexpr Case kButtons[] = {
      {"layermc", "Gap", 16, 20},    {"layermc", "SaveAs", 32, 20}, {"layermc", "Print", 32, 20},
      {"layermc", "Copy", 32, 20},   {"layermc", "Icon", 32, 20},   {"layermc", "Space", 1280, 20},
  };
  for (const Case& c : kButtons) {
    for (const std::string& state : states) {
      // The state is a suffix of the name: Gap and Up give GapUp, so the six rows stand for 18
      // pictures.
      const std::string name = c.name + state;
      const auto picture = LoadBitmapResource(c.folder, name);
      // A missing picture ends the test here, before the empty optional would be dereferenced
      // below.
      ASSERT_TRUE(picture.has_value()) << c.folder << "/" << name;
      EXPECT_EQ(picture->Width(), c.width) << name;
      EXPECT_EQ(picture->Height(), c.height) << name;
    }
  }
  const auto startup = LoadBitmapResource("layermc", "IBMP_1");
  ASSERT_TRUE(startup.has_value());
  EXPECT_EQ(startup->Width(), 253);
  EXPECT_EQ(startup->Height(), 221);
  EXPECT_FALSE(LoadBitmapResource("layermc", "NoSuchPicture").has_value());
}

}  // namespace
}  // namespace shell
