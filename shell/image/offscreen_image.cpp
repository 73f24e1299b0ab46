/*
 * Keeps a copy of the plot for repainting and recycles its memory. A capture fills image.bitmap, a
 * repaint stretches it onto the window, and a release parks it in image.released, where the next
 * capture can pick it up if the size still matches.
 */
#include "shell/image/offscreen_image.h"

#include "shell/image/dib.h"
#include "shell/platform/window.h"

namespace shell {

void CaptureOffscreenImage(OffscreenImage& image, const platform::Window& window) {
  const platform::Surface& client = window.ClientSurface();
  image.width = client.Width();
  image.height = client.Height();
  const auto fits = [&](const std::optional<platform::Surface>& bitmap) {
    return bitmap && bitmap->Width() == image.width && bitmap->Height() == image.height;
  };
  // The current bitmap is preferred when it fits. After a swap, released holds the one that did
  // not, and the reset frees it.
  if (!fits(image.bitmap) && fits(image.released)) image.bitmap.swap(image.released);
  image.released.reset();
  if (fits(image.bitmap)) {
    // The rows below the copy are white, as in a new bitmap.
    image.bitmap->Fill({0, image.height - kIconBarRows, image.width, image.height}, platform::kWhite);
    image.bitmap->TakeDamage();
  } else {
    image.bitmap.emplace(image.width, image.height);
  }
  // Client row 21 lands in row 0. The bitmap keeps the full client height, so its last 21 rows
  // hold no plot.
  image.bitmap->CopyFrom(client, {0, kIconBarRows, image.width, image.height}, {0, 0});
}

void RepaintFromOffscreen(const OffscreenImage& image, platform::Window& window) {
  // With a height of 21 or less there is no plot row to stretch.
  if (!image.bitmap || image.height <= kIconBarRows) return;
  const platform::Rect client = window.ClientRect();
  if (client.Height() <= kIconBarRows) return;
  auto dc = window.GetDC();
  dc->StretchFrom(*image.bitmap, {0, 0, image.width, image.height - kIconBarRows},
                  {0, kIconBarRows, client.Width(), client.Height()});
}

void ReleaseOffscreenImage(OffscreenImage& image) {
  // Swaps only when a bitmap exists, so a second release in a row does not lose the spare.
  if (image.bitmap) image.released.swap(image.bitmap);
  image.bitmap.reset();
  image.width = 0;
  image.height = 0;
}

}  // namespace shell
