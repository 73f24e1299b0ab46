// The off-screen image: a capture into the memory of a released or earlier
// capture holds the same pixels as a capture into a new bitmap.
#include "shell/image/offscreen_image.h"

#include <algorithm>

#include "shell/frame/tests/test_description.h"
#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {
namespace {

using OffscreenImageTest = FrameTest;

bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
  const platform::ImageView va = a.View(), vb = b.View();
  const auto count = static_cast<std::size_t>(va.width) * va.height;
  return va.width == vb.width && va.height == vb.height && std::equal(va.bits, va.bits + count, vb.bits);
}

TEST_F(OffscreenImageTest, AReusedBitmapHoldsWhatANewOneWould) {
  StartFrame(TestDescription());
  // Each step: the client size, the stripes drawn, and whether the image is
  // released before it is captured again (a run's restart question and its
  // end capture without a release between them).
  const struct {
    int width, height, stripe;
    bool release;
  } kSteps[] = {{640, 480, 40, true}, {640, 480, 25, true}, {640, 480, 10, false},
                {500, 400, 30, true}, {640, 480, 15, true}, {640, 480, 20, false}};
  OffscreenImage reused;
  for (const auto& step : kSteps) {
    SetClientSize(step.width, step.height);
    DrawStripes(step.stripe);
    if (step.release) ReleaseOffscreenImage(reused);
    EXPECT_EQ(reused.bitmap.has_value(), !step.release);
    CaptureOffscreenImage(reused, frame_->window());
    OffscreenImage fresh;
    CaptureOffscreenImage(fresh, frame_->window());
    ASSERT_TRUE(reused.bitmap && fresh.bitmap);
    EXPECT_EQ(reused.width, fresh.width);
    EXPECT_EQ(reused.height, fresh.height);
    EXPECT_TRUE(SamePixels(*reused.bitmap, *fresh.bitmap)) << step.width << " x " << step.height << ", " << step.stripe;
  }
}

}  // namespace
}  // namespace shell::testing
