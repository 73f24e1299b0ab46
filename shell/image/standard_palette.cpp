/*
 * Maps a colour to one of the 16 standard ones by scanning the whole table for the smallest
 * squared RGB distance.
 */
#include "shell/image/standard_palette.h"

namespace shell {

int NearestStandardColour(platform::Colour colour) {
  int best = 0;
  int best_distance = -1;
  for (int i = 0; i < static_cast<int>(kStandardPalette.size()); ++i) {
    const platform::Colour c = kStandardPalette[i];
    const int dr = platform::RedOf(c) - platform::RedOf(colour);
    const int dg = platform::GreenOf(c) - platform::GreenOf(colour);
    const int db = platform::BlueOf(c) - platform::BlueOf(colour);
    const int distance = dr * dr + dg * dg + db * db;
    // A negative best_distance means nothing has been compared yet. Rgb(64, 0, 0) is 64 * 64 =
    // 4096 from both entry 0 and entry 1; the strict comparison keeps 0.
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace shell
