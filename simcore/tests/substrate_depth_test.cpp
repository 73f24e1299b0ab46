/*
 * Fixes how deep the plotted substrate is for each attempt. A first attempt takes the automatic
 * depth or the remembered one, and later attempts deepen the last depth by half. RunMemory carries
 * the depth from one run to the next.
 */
#include "simcore/substrate_depth.h"

#include <gtest/gtest.h>

namespace simcore {
namespace {

TEST(SubstrateDepth, AboutTheElectronRange) {
  EXPECT_NEAR(AutoSubstrateDepth(15, 2.34), 26803.633602824666, 1e-9);  // 700 x 15^1.66 / 2.34
}

TEST(SubstrateDepth, RestartsDeepenByHalf) { EXPECT_DOUBLE_EQ(RestartSubstrateDepth(RestartSubstrateDepth(1000)), 2250); }

TEST(SubstrateDepth, AnAttemptStartsFromTheRememberedScaleOrTheAutomaticDepth) {
  RunMemory memory;
  memory.previous_depth = 5000;
  EXPECT_EQ(AttemptDepth(1, 0, memory, 15, 2.34), AutoSubstrateDepth(15, 2.34));
  EXPECT_EQ(AttemptDepth(2, 4000, memory, 15, 2.34), 6000);
  memory.same_scale = true;
  EXPECT_EQ(AttemptDepth(1, 0, memory, 15, 2.34), 5000);
  // After the first attempt the remembered depth no longer matters, even with same_scale set: 6000
  // x 1.5 = 9000.
  EXPECT_EQ(AttemptDepth(3, 6000, memory, 15, 2.34), 9000);
}

TEST(RunMemory, OnlyARunOnItsOwnScaleIsRemembered) {
  RunMemory memory;
  memory.EndRun(15, 3000);
  EXPECT_EQ(memory.previous_e0, 15);
  EXPECT_EQ(memory.previous_depth, 3000);
  memory.same_scale = true;
  // A run on the borrowed scale leaves the stored pair alone and clears the flag.
  memory.EndRun(20, 4500);
  EXPECT_EQ(memory.previous_e0, 15);
  EXPECT_EQ(memory.previous_depth, 3000);
  EXPECT_FALSE(memory.same_scale);
}

}  // namespace
}  // namespace simcore
