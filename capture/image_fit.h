// The sizing rules of the captured image in its window: the displayed size
// that follows a resize with the image's aspect ratio kept, the window held
// at its minimum width, the screen's edges; the caption naming the size; and
// the colour test that tells a 16-colour icon from a 256-colour one.
#pragma once

#include <string>

#include "shell/platform/geometry.h"
#include "shell/platform/surface.h"

namespace snapimg {

struct FitInput {
  platform::Size client;     // cw x ch, the new client size
  platform::Size displayed;  // pw x ph, the size the image was last drawn at
  platform::Size image;      // iw x ih
  int min_client_width = 0;  // mcw
  platform::Rect window;     // the window on the screen
  platform::Size screen;
};

struct Fit {
  platform::Size displayed;  // a x b, where the image is drawn now
  bool move_window = false;  // the window must change to a client of a x b
  bool at_min_width = false;  // the window is held at its minimum width
};

// Nothing to fit (an empty size anywhere) gives the client size unchanged.
Fit FitImageToWindow(const FitInput& in);

// "120x80 Bitmap".
std::string SizeCaption(platform::Size size);

// The 16 pixels at (8j + 2i, 8i + 3), i, j = 0..3, of a 32 x 32 picture:
// true when any of their components is not 0, 128, 192 or 255, that is when
// the picture needs more than the 16 standard colours.
bool NeedsMoreThan16Colours(const platform::Surface& picture);

}  // namespace snapimg
