/*
 * Assembles the 256-colour palette at compile time and maps colours to it. BuildPalette fills the
 * table range by range, each index once, and the result is a constant that FixedPalette256 hands
 * out by reference. NearestFixedColour scans that same table, so its indices match a colour table
 * written from it.
 */
#include "shell/image/fixed_palette.h"

#include <limits>

namespace shell {
namespace {

using platform::Rgb;

// The seven levels of the colour grid's red and green, and its blues.
constexpr std::array<int, 7> kGridLevels = {63, 95, 127, 159, 191, 223, 255};
// Seven reds, seven greens and three blues make a grid of 147 colours.
constexpr std::array<int, 3> kGridBlues = {127, 159, 191};
// Entry 147 is grid colour 40: the grid's first 40 colours are not kept.
constexpr int kGridStart = 147;
// Entries 147 to 245 take grid colours 40 to 138.
constexpr int kGridSkipped = 40;

constexpr FixedPalette BuildPalette() {
  FixedPalette p{};
  const std::array<platform::Colour, 10> low = {
      Rgb(0, 0, 0),     Rgb(128, 0, 0),   Rgb(0, 128, 0),     Rgb(128, 128, 0),   Rgb(0, 0, 128),
      Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192), Rgb(192, 220, 192), Rgb(166, 202, 240)};
  const std::array<platform::Colour, 10> high = {
      Rgb(255, 251, 240), Rgb(160, 160, 164), Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),
      Rgb(255, 255, 0),   Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(0, 255, 255), Rgb(255, 255, 255)};
  // Fills both ends at once: 0 to 9 and 246 to 255.
  for (int i = 0; i < 10; ++i) {
    p[i] = low[i];
    p[246 + i] = high[i];
  }
  // 10-146: browns, greens and greys, four of each end fixed by hand and
  // ramps of the three in between, dark to light.
  const std::array<platform::Colour, 4> first = {Rgb(155, 104, 24), Rgb(65, 100, 41), Rgb(179, 120, 24),
                                                 Rgb(49, 83, 33)};
  const std::array<platform::Colour, 4> last = {Rgb(90, 69, 35), Rgb(200, 156, 77), Rgb(81, 61, 30), Rgb(207, 148, 35)};
  for (int i = 0; i < 4; ++i) {
    p[10 + i] = first[i];
    p[143 + i] = last[i];
  }
  // 43 levels of three colours fill entries 14 to 142; the last, n = 128, has level 40 + 42 * 5 =
  // 250 and ends just before last[0] at 143.
  for (int n = 0; n < 129; ++n) {
    const int level = 40 + (n / 3) * 5;  // 40 .. 250
    // For example, n = 4 has level 45 and is green: entry 18 is Rgb(22, 45, 18), the divisions
    // rounding down.
    switch (n % 3) {
      case 0: p[14 + n] = Rgb(level, level * 7 / 10, level * 3 / 10); break;  // brown
      case 1: p[14 + n] = Rgb(level / 2, level, level * 4 / 10); break;       // green
      default: p[14 + n] = Rgb(level, level, level); break;                   // grey
    }
  }
  for (int i = kGridStart; i < 246; ++i) {
    const int k = i - kGridStart + kGridSkipped;
    // Red varies fastest, then green, then blue. Entry 147 has k = 40: 40 % 7 = 5 and 40 / 7 = 5
    // pick 223 for red and green, 40 / 49 = 0 picks blue 127. Entry 156, k = 49, starts the plane
    // of blue 159.
    const int in_plane = k % 49;
    p[i] = Rgb(kGridLevels[in_plane % 7], kGridLevels[in_plane / 7], kGridBlues[k / 49]);
  }
  return p;
}

constexpr FixedPalette kPalette = BuildPalette();

}  // namespace

const FixedPalette& FixedPalette256() { return kPalette; }

int NearestFixedColour(platform::Colour colour) {
  int best = 0;
  int best_distance = std::numeric_limits<int>::max();
  for (int i = 0; i < static_cast<int>(kPalette.size()); ++i) {
    const platform::Colour c = kPalette[i];
    const int dr = platform::RedOf(c) - platform::RedOf(colour);
    const int dg = platform::GreenOf(c) - platform::GreenOf(colour);
    const int db = platform::BlueOf(c) - platform::BlueOf(colour);
    const int distance = dr * dr + dg * dg + db * db;
    // Strictly less, so that the lower index keeps a tie. The largest possible distance, 3 * 255 *
    // 255 = 195075, fits an int.
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace shell
