// FOILMC's frame passes the frame suite with its description.
#include "shell/frame/testing/frame_fixture.h"
#include "singlescatter/app/foilmc_description.h"

namespace shell::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(FoilMc, FrameSuite, ::testing::Values(&foilmc::FoilMcDescription()));

}  // namespace
}  // namespace shell::testing
