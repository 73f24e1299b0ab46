// The picture files of an mcsim run: the client area a command draws on,
// as the window would show it, written below the icon bar as PNG and as the
// BMP file of the window's Save As.
#pragma once

#include <optional>
#include <string_view>

#include "batch/run_options.h"
#include "shell/platform/headless_drawing.h"
#include "shell/platform/surface.h"

namespace mcsim {

// What drawing needs (text on a Surface has Qt's fonts behind it), for as
// long as it lives, when the options ask for a picture; nothing otherwise.
// Made on the main thread before the run.
class PictureSupport {
 public:
  explicit PictureSupport(const RunOptions& options) {
    if (WantsPicture(options)) drawing_.emplace();
  }

 private:
  std::optional<platform::HeadlessDrawing> drawing_;
};

// The client area of the options' size to draw the run's own picture on,
// or nothing when no picture of the run is asked for (none, or a view).
std::optional<platform::Surface> RunPictureSurface(const RunOptions& options);

// Writes the part of `client` below the icon bar to the PNG and BMP files
// the options name, each through a temporary file renamed over the target;
// false after reporting a file that could not be written.
bool WritePictures(std::string_view command, const RunOptions& options, const platform::Surface& client);

}  // namespace mcsim
