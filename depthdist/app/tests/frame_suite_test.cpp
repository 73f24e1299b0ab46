// DEPTHMC's frame passes the frame suite with its description.
#include "depthdist/app/depthmc_description.h"
#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(DepthMc, FrameSuite, ::testing::Values(&depthmc::DepthMcDescription()));

}  // namespace
}  // namespace shell::testing
