#include "simcore/substrate_depth.h"

#include <gtest/gtest.h>

namespace simcore {
namespace {

TEST(SubstrateDepth, AboutTheElectronRange) {
  EXPECT_NEAR(AutoSubstrateDepth(15, 2.34), 26803.633602824666, 1e-9);  // 700 x 15^1.66 / 2.34
}

TEST(SubstrateDepth, RestartsDeepenByHalf) { EXPECT_DOUBLE_EQ(RestartSubstrateDepth(RestartSubstrateDepth(1000)), 2250); }

}  // namespace
}  // namespace simcore
