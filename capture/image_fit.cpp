/*
 * Works out the size at which an image is drawn after its window was resized, names that size, and
 * samples a picture's colours. The fit is pure arithmetic on its input: one side follows the
 * client, the other follows the ratio, and the screen's edges then cut both. The caller does the
 * moving and drawing.
 */
#include "capture/image_fit.h"

namespace snapimg {
namespace {

bool IsStandardLevel(int component) {
  return component == 0 || component == 128 || component == 192 || component == 255;
}

}  // namespace

Fit FitImageToWindow(const FitInput& in) {
  const int cw = in.client.width, ch = in.client.height;
  const int pw = in.displayed.width, ph = in.displayed.height;
  const int iw = in.image.width, ih = in.image.height;
  // Also keeps zero out of the divisors below.
  if (cw <= 0 || ch <= 0 || pw <= 0 || ph <= 0 || iw <= 0 || ih <= 0) return {in.client, false, false};
  const int natural_width = static_cast<int>(static_cast<long long>(ch) * iw / ih);
  // A client 200 wide and 60 high with a 120 x 80 image gives 60 * 120 / 80 = 90; if the minimum
  // is 200, the image is drawn at 90 x 60.
  if (cw <= in.min_client_width && natural_width < in.min_client_width) {
    return {{natural_width, ch}, false, true};
  }
  // The ratios rx = cw / pw and ry = ch / ph, kept exact as fractions.
  const long long cross_x = static_cast<long long>(cw) * ph, cross_y = static_cast<long long>(ch) * pw;
  const auto scaled = [](long long value, long long numerator, long long denominator) {
    return static_cast<int>(value * numerator / denominator);
  };
  int a = cw, b = ch;
  const bool width_changed = cw != pw, height_changed = ch != ph;
  // The side that grew by the larger ratio leads: from 100 x 50 to a 200 x 60 client, 10000 >
  // 6000, so the result is 200 x 100.
  if ((width_changed && !height_changed) || (width_changed && height_changed && cross_x > cross_y)) {
    a = cw;
    b = scaled(ph, cw, pw);
  } else if (height_changed) {
    a = scaled(pw, ch, ph);
    b = ch;
  }
  // The window keeps its place; its frame is what lies around the client.
  const int frame_x = in.window.Width() - cw, frame_y = in.window.Height() - ch;
  if (in.window.top + frame_y + b > in.screen.height) {
    b = in.screen.height - in.window.top - frame_y;
    a = scaled(b, pw, ph);
  }
  // Runs after the height cut; narrowing only lowers b, so the bottom edge still holds.
  if (in.window.left + frame_x + a > in.screen.width) {
    a = in.screen.width - in.window.left - frame_x;
    b = scaled(a, ph, pw);
  }
  return {{a, b}, a != cw || b != ch, false};
}

std::string SizeCaption(platform::Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height) + " Bitmap";
}

bool NeedsMoreThan16Colours(const platform::Surface& picture) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const platform::Colour c = picture.GetPixel({8 * j + 2 * i, 8 * i + 3});
      if (!IsStandardLevel(platform::RedOf(c)) || !IsStandardLevel(platform::GreenOf(c)) ||
          !IsStandardLevel(platform::BlueOf(c))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace snapimg
