// VAPORMC's frame passes the frame suite with its description.
#include "gaspath/app/vapormc_description.h"
#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(VaporMc, FrameSuite, ::testing::Values(&vapormc::VaporMcDescription()));

}  // namespace
}  // namespace shell::testing
