// The off-screen image: a copy of the plot area below the icon bar, taken
// when a drawing is finished, that the window repaints itself from.
#pragma once

#include <optional>

#include "shell/platform/surface.h"

namespace platform {
class Window;
}

namespace shell {

struct OffscreenImage {
  // Client-sized; its rows from 0 hold the client rows from the icon bar down.
  std::optional<platform::Surface> bitmap;
  int width = 0;   // client size at capture
  int height = 0;
  // The last bitmap released, whose memory the next capture of the same size
  // takes instead of allocating and whitening another: a run captures twice.
  std::optional<platform::Surface> released;
};

// Copies the window's client area below the icon bar into `image`.
void CaptureOffscreenImage(OffscreenImage& image, const platform::Window& window);

// Stretches the captured plot onto the window below the icon bar at the
// window's current client size: a resized window shows the old plot
// stretched. Without a captured image the window is left as it is.
void RepaintFromOffscreen(const OffscreenImage& image, platform::Window& window);

void ReleaseOffscreenImage(OffscreenImage& image);

}  // namespace shell
