// LAYERMC's frame passes the frame suite with its description.
#include "multilayer/app/layermc_description.h"
#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(LayerMc, FrameSuite, ::testing::Values(&layermc::LayerMcDescription()));

}  // namespace
}  // namespace shell::testing
