// The clipboard's bitmap: put a copy of an image on it, take one off it, and
// ask whether one is there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/platform/geometry.h"

namespace platform {

// An image that owns its 0x00RRGGBB pixels, row-major, top row first.
struct ClipboardImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  ImageView View() const { return {width, height, pixels.data()}; }
};

// Empties the clipboard and puts a copy of `image` on it; the clipboard owns
// the copy from then on.
void PutClipboardBitmap(const ImageView& image);
// A copy of the clipboard's bitmap, or nothing when it holds none.
std::optional<ClipboardImage> GetClipboardBitmap();
bool IsClipboardBitmapAvailable();

}  // namespace platform
