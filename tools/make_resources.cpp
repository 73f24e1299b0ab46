// Draws the simulators' bitmaps and writes them as 16-colour BMP files under
// the folder given (the repository's resources/): the icon-bar pictures
// shared by all simulators in common/, LAYERMC's icon and start-up picture
// in layermc/, VAPORMC's gas, specimen and icon buttons and start-up picture
// in vapormc/, DEPTHMC's buttons and start-up picture in depthmc/, FOILMC's
// icon, library button and start-up picture in foilmc/, and every program's
// own icon ICON_1 in its folder. Run by hand after a change; the files are
// committed.
//
//   make_resources RESOURCES_DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "shell/image/bmp_file.h"
#include "shell/image/dib.h"
#include "shell/platform/application.h"
#include "shell/platform/font.h"
#include "shell/platform/surface.h"
#include "tools/program_icons.h"

namespace {

using platform::Colour;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

// These ten belong to the standard 16-colour palette. Take additions from it too, since the files
// have room for 16 colours only.
constexpr Colour kBlack = platform::kBlack;
constexpr Colour kWhite = platform::kWhite;
constexpr Colour kFace = Rgb(192, 192, 192);
constexpr Colour kShadow = Rgb(128, 128, 128);
constexpr Colour kDarkRed = Rgb(128, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kDarkBlue = Rgb(0, 0, 128);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kDarkGreen = Rgb(0, 128, 0);

enum class State { kUp, kDown, kInactive };

// Reports a failure and returns it instead of exiting, so main can go on to the remaining pictures
// and still end with an error code.
bool Write(const std::filesystem::path& path, const Surface& picture) {
  if (shell::WriteBmpFile(path.string(), shell::BuildDib(picture, 0)) == shell::BmpWriteResult::kOk) return true;
  std::fprintf(stderr, "make_resources: cannot write %s\n", path.string().c_str());
  return false;
}

// A raised (or, pressed, sunken) button face.
void DrawFace(Surface& s, State state) {
  const int w = s.Width(), h = s.Height();
  s.Fill({0, 0, w, h}, kFace);
  s.Rectangle({0, 0, w, h}, kBlack);
  // The light edge runs along the top and left, the dark one along the bottom and right. Pressed,
  // the top and left turn grey and the other two take the face colour, so they vanish and the
  // button looks sunken.
  const Colour light = state == State::kDown ? kShadow : kWhite;
  const Colour dark = state == State::kDown ? kFace : kShadow;
  s.Line({1, 1}, {w - 1, 1}, light);
  s.Line({1, 1}, {1, h - 1}, light);
  // Drawn after the light lines, so the dark edge wins at the two corners they share, (1, h - 2)
  // and (w - 2, 1).
  s.Line({1, h - 2}, {w - 1, h - 2}, dark);
  s.Line({w - 2, 1}, {w - 2, h - 1}, dark);
}

// Draws a glyph in its colours, or all in one `flat` colour: an inactive
// button shows it grey over a white emboss. Pressed, it moves one pixel down
// and right.
using Glyph = std::function<void(Surface&, Point, std::optional<Colour> flat)>;

// All buttons are 20 pixels high, like the filler, so that they line up in one bar. The glyph is
// placed by an origin and adds its own margins to it.
Surface Button(int width, State state, const Glyph& glyph) {
  Surface s(width, 20);
  DrawFace(s, state);
  // An empty glyph gives a bare face, as for the Gap buttons; calling an empty std::function would
  // throw.
  if (glyph) {
    const Point origin = state == State::kDown ? Point{1, 1} : Point{0, 0};
    if (state == State::kInactive) {
      // The white copy has to come first: the grey one then covers it except for a rim at the
      // lower right, which makes the emboss. In the other order the white would hide the grey.
      glyph(s, {origin.x + 1, origin.y + 1}, kWhite);
      glyph(s, origin, kShadow);
    } else {
      glyph(s, origin, std::nullopt);
    }
  }
  return s;
}

// Glyphs pass each colour through here. A colour used directly would stay bright on an inactive
// button. With `flat` set, details painted over a shape merge with it, so what remains is the
// glyph's silhouette.
Colour Ink(std::optional<Colour> flat, Colour colour) { return flat ? *flat : colour; }

void FloppyGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  // The margins centre the 14 x 14 disk on a 32 x 20 button: (32 - 14) / 2 = 9 and (20 - 14) / 2 =
  // 3. The other glyphs' offsets likewise assume a width of 32.
  const int x = o.x + 9, y = o.y + 3;
  s.Fill({x, y, x + 14, y + 14}, Ink(flat, kDarkBlue));
  s.Fill({x + 3, y, x + 11, y + 5}, Ink(flat, kFace));
  s.Fill({x + 8, y + 1, x + 10, y + 4}, Ink(flat, kDarkBlue));
  s.Fill({x + 2, y + 8, x + 12, y + 14}, Ink(flat, kWhite));
  s.Line({x + 3, y + 10}, {x + 11, y + 10}, Ink(flat, kShadow));
  s.Line({x + 3, y + 12}, {x + 11, y + 12}, Ink(flat, kShadow));
}

void PrinterGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 7, y = o.y + 3;
  s.Fill({x + 4, y, x + 14, y + 6}, Ink(flat, kWhite));
  s.Rectangle({x + 4, y, x + 14, y + 6}, Ink(flat, kBlack));
  // Painted from back to front: the body starts where the upper sheet ends, and the printed sheet
  // at y + 11 then covers the body's lowest two rows.
  s.Fill({x, y + 6, x + 18, y + 13}, Ink(flat, kShadow));
  s.Rectangle({x, y + 6, x + 18, y + 13}, Ink(flat, kBlack));
  s.SetPixel({x + 15, y + 8}, Ink(flat, kRed));
  s.Fill({x + 4, y + 11, x + 14, y + 15}, Ink(flat, kWhite));
  s.Rectangle({x + 4, y + 11, x + 14, y + 15}, Ink(flat, kBlack));
}

void Sheet(Surface& s, int x, int y, std::optional<Colour> flat) {
  s.Fill({x, y, x + 10, y + 12}, Ink(flat, kWhite));
  s.Rectangle({x, y, x + 10, y + 12}, Ink(flat, kBlack));
  // Gives four text lines, at y + 3, y + 5, y + 7 and y + 9, clear of the sheet's outline.
  for (int row = y + 3; row < y + 10; row += 2) s.Line({x + 2, row}, {x + 8, row}, Ink(flat, kDarkBlue));
}

void CopyGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  // The back sheet goes first so that the front one hides its lower right corner. Together they
  // span columns 8 to 24, which is centred on a 32-pixel button.
  Sheet(s, o.x + 8, o.y + 2, flat);
  Sheet(s, o.x + 14, o.y + 6, flat);
}

// Films on a substrate with a beam and backscattered trajectories.
void LayerGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 5, y = o.y + 7;
  s.Fill({x, y, x + 22, y + 2}, Ink(flat, kYellow));
  s.Fill({x, y + 2, x + 22, y + 4}, Ink(flat, kCyan));
  s.Fill({x, y + 4, x + 22, y + 10}, Ink(flat, kShadow));
  // The beam passes both films and splits at y + 5, inside the substrate. One branch stops there;
  // the other turns at y + 8 and leaves through the surface, ending three rows above it.
  s.Line({x + 11, o.y + 2}, {x + 11, y + 5}, Ink(flat, kRed));
  s.Line({x + 11, y + 5}, {x + 6, y + 8}, Ink(flat, kRed));
  s.Line({x + 11, y + 5}, {x + 16, y + 9}, Ink(flat, kDarkRed));
  s.Line({x + 6, y + 8}, {x + 3, y - 3}, Ink(flat, kDarkRed));
}

// A cell of the periodic table with an element symbol's strokes.
void SpecimenGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 6, y = o.y + 3;
  // The four cells share a row 20 pixels wide, centred by the margin of 6. The large cell hangs
  // below them from y + 5, under the middle two.
  for (int c = 0; c < 4; ++c) s.Rectangle({x + 5 * c, y, x + 5 * c + 5, y + 5}, Ink(flat, kShadow));
  s.Fill({x + 5, y + 5, x + 15, y + 15}, Ink(flat, kWhite));
  s.Rectangle({x + 5, y + 5, x + 15, y + 15}, Ink(flat, kDarkBlue));
  s.Line({x + 8, y + 7}, {x + 8, y + 13}, Ink(flat, kRed));
  s.Line({x + 8, y + 7}, {x + 12, y + 7}, Ink(flat, kRed));
  s.Line({x + 8, y + 10}, {x + 11, y + 10}, Ink(flat, kRed));
}

// A bulk specimen with the beam and X-ray photon dots under its surface.
void PhiRhoZGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 5, y = o.y + 7;
  s.Fill({x, y, x + 22, y + 10}, Ink(flat, kYellow));
  s.Line({x, y}, {x + 22, y}, Ink(flat, kBlack));
  s.Line({x + 11, o.y + 2}, {x + 11, y}, Ink(flat, kRed));
  // Offsets from the block's upper left corner. They have to stay below 22 across and 10 down to
  // lie inside the block, and they gather around the beam at 11.
  constexpr Point kDots[] = {{9, 2}, {12, 3}, {10, 5}, {13, 6}, {7, 4}, {15, 3}, {11, 8}, {8, 7}};
  for (const Point& d : kDots) s.SetPixel({x + d.x, y + d.y}, Ink(flat, kDarkBlue));
}

// A phi(rho z) curve over a depth axis.
void FChiGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  // The origin is the lower left end of the axes. Rows grow downwards, so heights are subtracted
  // from y.
  const int x = o.x + 6, y = o.y + 16;
  s.Line({x, y}, {x + 21, y}, Ink(flat, kBlack));
  s.Line({x, y}, {x, y - 13}, Ink(flat, kBlack));
  // Ten heights, two pixels apart, joined by nine lines. The loops below have the count 10 written
  // out, so change them along with the table.
  constexpr int kLevels[] = {7, 10, 11, 10, 8, 6, 4, 2, 1, 0};
  for (int i = 0; i + 1 < 10; ++i)
    s.Line({x + 1 + 2 * i, y - kLevels[i]}, {x + 3 + 2 * i, y - kLevels[i + 1]}, Ink(flat, kDarkBlue));
  // The second curve has half the heights, rounded down by the integer division: 7, 10, 11 become
  // 3, 5, 5.
  for (int i = 0; i + 1 < 10; ++i)
    s.Line({x + 1 + 2 * i, y - kLevels[i] / 2}, {x + 3 + 2 * i, y - kLevels[i + 1] / 2}, Ink(flat, kShadow));
}

// A thin foil with the beam spreading through it.
void FoilGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 5, y = o.y + 8;
  s.Fill({x, y, x + 22, y + 4}, Ink(flat, kCyan));
  s.Line({x, y}, {x + 22, y}, Ink(flat, kShadow));
  s.Line({x, y + 4}, {x + 22, y + 4}, Ink(flat, kShadow));
  s.Line({x + 11, o.y + 2}, {x + 11, y}, Ink(flat, kRed));
  // The three rays part at the upper surface and run on below the foil, the outer two ending 5
  // pixels either side of the beam.
  s.Line({x + 11, y}, {x + 6, o.y + 18}, Ink(flat, kDarkRed));
  s.Line({x + 11, y}, {x + 11, o.y + 18}, Ink(flat, kRed));
  s.Line({x + 11, y}, {x + 16, o.y + 18}, Ink(flat, kDarkRed));
}

// A library of material records: three books on a shelf.
void LibraryGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 8, y = o.y + 3;
  // The books are 5 pixels wide with a gap of 1. Their tops differ, but all stand on the shelf at
  // y + 14. The title bands below repeat the left edges x, x + 6 and x + 12, so move both
  // together.
  s.Fill({x, y + 2, x + 5, y + 14}, Ink(flat, kDarkBlue));
  s.Fill({x + 6, y, x + 11, y + 14}, Ink(flat, kDarkGreen));
  s.Fill({x + 12, y + 3, x + 17, y + 14}, Ink(flat, kDarkRed));
  s.Line({x - 2, y + 14}, {x + 19, y + 14}, Ink(flat, kBlack));
  for (const int left : {x, x + 6, x + 12}) s.Line({left + 1, y + 6}, {left + 4, y + 6}, Ink(flat, kYellow));
}

// A gas bottle with its valve.
void GasGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 11, y = o.y + 5;
  s.Fill({x, y + 2, x + 10, y + 14}, Ink(flat, kCyan));
  s.Rectangle({x, y + 2, x + 10, y + 14}, Ink(flat, kBlack));
  s.Fill({x + 3, y - 1, x + 7, y + 2}, Ink(flat, kShadow));
  s.Line({x + 7, y}, {x + 10, y}, Ink(flat, kBlack));
  // One number sets both row and column: 4, 8 and 11 give columns x + 7, x + 6 and x + 4, which
  // scatters the dots inside the bottle's outline.
  for (const int dot : {4, 8, 11}) s.SetPixel({x + 3 + dot % 5, y + dot}, Ink(flat, kDarkBlue));
}

// A specimen block on a stub.
void SpecimenStubGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  const int x = o.x + 8, y = o.y + 5;
  s.Fill({x, y, x + 16, y + 6}, Ink(flat, kYellow));
  s.Rectangle({x, y, x + 16, y + 6}, Ink(flat, kBlack));
  s.Fill({x + 6, y + 6, x + 10, y + 11}, Ink(flat, kShadow));
  s.Line({x + 2, y + 11}, {x + 14, y + 11}, Ink(flat, kBlack));
}

// A beam from an aperture through gas dots into a specimen.
void VaporGlyph(Surface& s, Point o, std::optional<Colour> flat) {
  // Here x is the beam's axis in the middle of the button, not a left edge. The aperture's two
  // halves stop 2 pixels short of it on either side.
  const int x = o.x + 16, y = o.y + 2;
  s.Line({x - 9, y + 1}, {x - 2, y + 1}, Ink(flat, kBlack));
  s.Line({x + 2, y + 1}, {x + 9, y + 1}, Ink(flat, kBlack));
  s.Line({x, y}, {x, y + 11}, Ink(flat, kRed));
  s.Line({x, y + 6}, {x + 4, y + 11}, Ink(flat, kDarkRed));
  for (const Point dot : {Point{x - 5, y + 5}, Point{x + 5, y + 4}, Point{x - 3, y + 9}, Point{x + 7, y + 8}})
    s.SetPixel(dot, Ink(flat, kDarkBlue));
  // Painted last, so the specimen covers the ends of both rays and they stop at its surface.
  s.Fill({x - 10, y + 11, x + 11, y + 15}, Ink(flat, kShadow));
}

// The filler: a sunken white field that the hint is written into.
Surface Filler(State state) {
  Surface s(1280, 20);
  // The filler can't be pressed, so kDown is drawn raised. As DrawFace treats kInactive like kUp,
  // the three Space files come out the same; they exist so that the filler has a file for each
  // state, like the buttons.
  DrawFace(s, state == State::kDown ? State::kUp : state);
  const Rect field{13, 2, 140, 18};
  s.Fill(field, kWhite);
  // The shadow lies one pixel outside the field, along its top and left only, which makes it look
  // sunken without taking any of the white area.
  s.Line({field.left - 1, field.top - 1}, {field.right, field.top - 1}, kShadow);
  s.Line({field.left - 1, field.top - 1}, {field.left - 1, field.bottom}, kShadow);
  return s;
}

// A start-up picture's canvas: white inside a double dark-blue border, with
// the title and text fonts (the default font where DejaVu Sans is missing)
// and text centred across it.
class StartupCanvas {
 public:
  StartupCanvas(int width, int height)
      : surface(width, height, kWhite),
        title_(platform::Font::Create("DejaVu Sans", 20)),
        text_(platform::Font::Create("DejaVu Sans", 12)) {
    // The frames are two pixels apart, which leaves one white line between them.
    surface.Rectangle({0, 0, width, height}, kDarkBlue);
    surface.Rectangle({2, 2, width - 2, height - 2}, kDarkBlue);
  }
  // The reference can point into this object, so it must not be used after the canvas is gone. The
  // pictures keep the canvas for as long as they draw.
  const platform::Font& TitleFont() const { return title_ ? *title_ : platform::Font::Default(); }
  const platform::Font& TextFont() const { return text_ ? *text_ : platform::Font::Default(); }
  void Centred(int y, std::string_view text, Colour colour, const platform::Font& font) {
    // A text 100 pixels wide on a 253-pixel canvas starts at (253 - 100) / 2 = 76. A text wider
    // than the canvas gets a negative start, so nothing here makes it fit.
    const int w = platform::TextExtent(text, font).width;
    surface.TextOut({(surface.Width() - w) / 2, y}, text, colour, kWhite, font);
  }

  // Public because the pictures draw on it directly. They return it by value through a reference,
  // so the result is a copy that outlives the canvas.
  Surface surface;

 private:
  std::optional<platform::Font> title_, text_;
};

// A small pseudo-random walk, the same every time the tool runs.
struct Walk {
  // The fixed start value keeps the pictures the same from run to run, so the committed files
  // change only when the drawing does.
  unsigned state = 12345;
  double Next() {
    // Unsigned arithmetic wraps around by definition, which the generator relies on; a signed type
    // would overflow.
    state = state * 1103515245u + 12345u;
    // Uses 15 of the upper bits, since the low bits of such a generator repeat quickly. The result
    // is at least 0 and below 1: the first call yields 21468 / 32768, about 0.655.
    return ((state >> 16) & 0x7FFF) / 32768.0;
  }
};

Surface StartupPicture() {
  StartupCanvas canvas(253, 221);
  Surface& s = canvas.surface;
  const platform::Font& title_font = canvas.TitleFont();
  const platform::Font& text_font = canvas.TextFont();
  canvas.Centred(10, "LAYERMC", kDarkBlue, title_font);
  canvas.Centred(38, "Monte Carlo Simulation", kBlack, text_font);
  canvas.Centred(54, "(Bulk with Thin Films)", kBlack, text_font);

  // Specimen: two films on a substrate.
  const int left = 20, right = 233, surface_row = 92;
  s.Fill({left, surface_row, right, surface_row + 14}, kYellow);
  s.Fill({left, surface_row + 14, right, surface_row + 30}, kCyan);
  s.Fill({left, surface_row + 30, right, 205}, kFace);
  // The boundaries are drawn after the fills, which would otherwise paint over them, and before
  // the tracks, which cross them.
  for (const int row : {surface_row, surface_row + 14, surface_row + 30}) s.Line({left, row}, {right, row}, kShadow);
  s.Rectangle({left, surface_row, right, 205}, kBlack);

  // Trajectories from the beam's entry point, fading from red to dark red.
  const Point entry{126, surface_row};
  s.Line({126, 74}, entry, kRed);
  // One walk serves all the electrons. Created inside the loop, it would restart and draw the same
  // track 14 times.
  Walk walk;
  for (int electron = 0; electron < 14; ++electron) {
    // 1.5708 is a right angle: as rows grow downwards, an electron sets out straight down.
    double x = entry.x, y = entry.y, angle = 1.5708;
    for (int step = 0; step < 24; ++step) {
      // Turns by up to 0.8 radians either way. The first number, 0.655, turns the first track by
      // 0.248, so its first step goes from (126, 92) to about (124.3, 98.8).
      angle += (walk.Next() - 0.5) * 1.6;
      const double nx = x + 7 * std::cos(angle), ny = y + 7 * std::sin(angle);
      const Colour colour = step < 8 ? kRed : step < 16 ? kDarkRed : kBlack;
      s.Line({static_cast<int>(x), static_cast<int>(y)}, {static_cast<int>(nx), static_cast<int>(ny)}, colour);
      // The position is kept in fractions and cut to whole pixels for drawing only, so the
      // rounding doesn't add up along the track.
      x = nx;
      y = ny;
      // Tested after the line is drawn, so a track that leaves shows its last step outside the
      // specimen. Those ending above the surface are the backscattered ones.
      if (y < surface_row || y > 204 || x < left || x > right - 1) break;
    }
  }
  // The scale and labels come after the tracks, whose last step can reach a few pixels below the
  // frame. The figures are fixed text, not counted from the tracks.
  s.Line({left + 4, 212}, {left + 44, 212}, kBlack);
  s.TextOut({left + 50, 206}, "1 micron", kBlack, kWhite, text_font);
  s.TextOut({150, 206}, "BS = 23.62%", kDarkGreen, kWhite, text_font);
  return s;
}

// DEPTHMC's start-up picture: a bulk specimen with photon dots and a phi(rho
// z) curve beside it.
Surface DepthStartupPicture() {
  StartupCanvas canvas(244, 205);
  Surface& s = canvas.surface;
  const platform::Font& title_font = canvas.TitleFont();
  const platform::Font& text_font = canvas.TextFont();
  canvas.Centred(10, "DEPTHMC", kDarkBlue, title_font);
  canvas.Centred(38, "Phi-Ro-Z Monte Carlo Simulation", kBlack, text_font);

  const int surface_row = 80;
  s.Fill({16, surface_row, 120, 188}, kFace);
  s.Rectangle({16, surface_row, 120, 188}, kBlack);
  s.Line({68, 62}, {68, surface_row}, kRed);
  Walk walk;
  for (int dot = 0; dot < 260; ++dot) {
    // The product of two numbers below 1 tends to be small, so the dots crowd near the surface and
    // thin out with depth: 22.5 pixels on average, always under 90. The order of the two calls
    // doesn't matter to the product.
    const double depth = walk.Next() * walk.Next() * 90;
    // The cloud widens with depth, from 5 pixels either side of the beam to at most 50. That keeps
    // the dots between columns 18 and 118, inside the block's 16 to 120.
    const double spread = (walk.Next() - 0.5) * (10 + depth);
    const Colour colour = dot % 3 == 0 ? kDarkGreen : kDarkBlue;
    s.SetPixel({68 + static_cast<int>(spread), surface_row + 2 + static_cast<int>(depth)}, colour);
  }
  // The curve: rising from the surface to its peak, then falling away.
  const int left = 134, bottom = 188;
  s.Line({left, bottom}, {228, bottom}, kBlack);
  s.Line({left, bottom}, {left, surface_row}, kBlack);
  // Starts at height 50, which is what the formula below gives for t = 0, so the first line
  // doesn't jump.
  Point previous{left + 1, bottom - 50};
  for (int x = 1; x < 92; ++x) {
    const double t = x / 30.0;
    const int level = static_cast<int>(50 + 40 * t * std::exp(1 - t) - 10 * t);
    // The factor (92 - x) / 92 brings the curve down to the axis at its right end. Multiplying
    // comes first, because the integer quotient alone would be 0. At x = 30, t is 1 and level 80,
    // giving 80 * 62 / 92 = 53; at x = 15 the height is 64, near the peak.
    const Point next{left + 1 + x, bottom - std::max(level * (92 - x) / 92, 0)};
    s.Line(previous, next, kDarkBlue);
    previous = next;
  }
  s.TextOut({left + 4, surface_row - 14}, "Phi(Ro*Z)", kDarkBlue, kWhite, text_font);
  return s;
}

// FOILMC's start-up picture: a foil under the beam, the trajectories
// spreading through it and a few coming back.
Surface FoilStartupPicture() {
  StartupCanvas canvas(253, 221);
  Surface& s = canvas.surface;
  const platform::Font& title_font = canvas.TitleFont();
  const platform::Font& text_font = canvas.TextFont();
  canvas.Centred(10, "FOILMC", kDarkBlue, title_font);
  canvas.Centred(38, "Single Scattering", kBlack, text_font);
  canvas.Centred(54, "Monte Carlo Simulation", kBlack, text_font);

  const int left = 20, right = 233, top = 110, bottom = 150;
  s.Fill({left, top, right, bottom}, kCyan);
  s.Line({left, top}, {right, top}, kBlack);
  s.Line({left, bottom}, {right, bottom}, kBlack);
  const Point entry{126, top};
  s.Line({126, 84}, entry, kRed);
  Walk walk;
  for (int electron = 0; electron < 16; ++electron) {
    double x = entry.x, y = entry.y, angle = 1.5708;
    for (int step = 0; step < 20; ++step) {
      // Turns by 0.5 radians at most, less than in LAYERMC's picture, so most of the beam keeps
      // its direction and crosses the foil, which a straight track does in seven steps.
      angle += (walk.Next() - 0.5) * 1.0;
      const double nx = x + 6 * std::cos(angle), ny = y + 6 * std::sin(angle);
      const Colour colour = step < 6 ? kRed : step < 12 ? kDarkRed : kBlack;
      s.Line({static_cast<int>(x), static_cast<int>(y)}, {static_cast<int>(nx), static_cast<int>(ny)}, colour);
      x = nx;
      y = ny;
      // The limits reach 20 rows above the foil and 50 below it, so that tracks coming back and
      // the spread beam underneath can both be seen.
      if (y < top - 20 || y > 200 || x < left || x > right - 1) break;
    }
  }
  s.TextOut({left + 4, 206}, "  Thick(A)=500", kBlack, kWhite, text_font);
  s.TextOut({130, 206}, "Broadening = 118 A", kDarkBlue, kWhite, text_font);
  return s;
}

// VAPORMC's: the gas column under the final aperture, the beam spreading
// through the gas into the specimen.
Surface VaporStartupPicture() {
  constexpr int kWidth = 272, kHeight = 213;
  StartupCanvas canvas(kWidth, kHeight);
  Surface& s = canvas.surface;
  const platform::Font& title_font = canvas.TitleFont();
  const platform::Font& text_font = canvas.TextFont();
  canvas.Centred(10, "VAPORMC", kDarkBlue, title_font);
  canvas.Centred(38, "Halvane SEM Monte Carlo Simulation", kBlack, text_font);

  const int axis = kWidth / 2, aperture_row = 70, surface_row = 170;
  // The two plates leave a gap of 8 pixels centred on the axis, columns 132 to 140, for the beam
  // to pass.
  s.Fill({axis - 40, aperture_row - 3, axis - 4, aperture_row}, kShadow);
  s.Fill({axis + 4, aperture_row - 3, axis + 40, aperture_row}, kShadow);
  s.Fill({20, surface_row, kWidth - 20, kHeight - 8}, kFace);
  s.Line({20, surface_row}, {kWidth - 20, surface_row}, kBlack);
  Walk walk;
  for (int dot = 0; dot < 60; ++dot) {
    // The two numbers are drawn in separate statements, which fixes their order. The dots fall in
    // columns 24 to 247 and rows 74 to 165, between aperture and specimen.
    const int x = 24 + static_cast<int>(walk.Next() * (kWidth - 48));
    const int y = aperture_row + 4 + static_cast<int>(walk.Next() * (surface_row - aperture_row - 8));
    s.SetPixel({x, y}, kCyan);
  }
  // Most primaries cross unscattered; a few are deflected by the gas.
  s.Line({axis, aperture_row - 14}, {axis, surface_row}, kRed);
  for (int electron = 0; electron < 9; ++electron) {
    // Each deflected electron leaves the axis 8 rows below the one before, from row 80 to row 144,
    // as if it met the gas at a different height.
    double x = axis, y = aperture_row + 10 + 8 * electron, angle = 1.5708;
    for (int step = 0; step < 12 && y < surface_row; ++step) {
      angle += (walk.Next() - 0.5) * 0.9;
      // Cuts the last step off at the surface, so no track enters the specimen, and the loop's
      // test then ends the track. The type is spelled out because surface_row is an int and
      // std::min needs both arguments alike.
      const double nx = x + 9 * std::cos(angle), ny = std::min<double>(y + 9 * std::sin(angle), surface_row);
      s.Line({static_cast<int>(x), static_cast<int>(y)}, {static_cast<int>(nx), static_cast<int>(ny)},
             step < 4 ? kRed : kDarkRed);
      x = nx;
      y = ny;
    }
  }
  // Written over the specimen, so the text's background is its grey and not the canvas's white.
  s.TextOut({24, surface_row + 12}, "Gas path to the specimen", kBlack, kFace, text_font);
  return s;
}

}  // namespace

// Ends with 0 when all files were written, 1 when at least one could not be, and 2 for wrong
// arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_resources RESOURCES_DIR\n");
    return 2;
  }
  // Lets the tool run without a display. It has to be set before the application is created, which
  // is when Qt reads it; the last argument 0 leaves a value already in the environment alone.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application application(argc, argv);
  const std::filesystem::path root = argv[1];
  // A folder that is already there is no error. One that can't be created throws, which ends the
  // tool.
  std::filesystem::create_directories(root / "common");
  std::filesystem::create_directories(root / "layermc");
  std::filesystem::create_directories(root / "vapormc");
  std::filesystem::create_directories(root / "depthmc");
  std::filesystem::create_directories(root / "foilmc");

  struct ButtonFamily {
    std::filesystem::path folder;
    const char* name;
    int width;
    Glyph glyph;
  };
  // Each row gives three files, named by name and state: SaveAs becomes common/SaveAsUp.bmp,
  // SaveAsDn.bmp and SaveAsIn.bmp. Icon and Specimen occur more than once, so the folder is needed
  // to tell them apart.
  const ButtonFamily families[] = {
      {"common", "Gap", 16, nullptr},
      {"common", "SaveAs", 32, FloppyGlyph},
      {"common", "Print", 32, PrinterGlyph},
      {"common", "Copy", 32, CopyGlyph},
      {"layermc", "Icon", 32, LayerGlyph},
      {"vapormc", "Gas", 32, GasGlyph},
      {"vapormc", "Specimen", 32, SpecimenStubGlyph},
      {"vapormc", "Icon", 32, VaporGlyph},
      {"depthmc", "Specimen", 32, SpecimenGlyph},
      {"depthmc", "PRZ", 32, PhiRhoZGlyph},
      {"depthmc", "Fchi", 32, FChiGlyph},
      {"foilmc", "Icon", 32, FoilGlyph},
      {"foilmc", "Data", 32, LibraryGlyph},
  };
  const std::pair<State, const char*> states[] = {{State::kUp, "Up"}, {State::kDown, "Dn"}, {State::kInactive, "In"}};
  bool ok = true;
  for (const ButtonFamily& family : families) {
    for (const auto& [state, suffix] : states) {
      // The &= calls Write even after an earlier failure, where && would skip the remaining files.
      ok &= Write(root / family.folder / (std::string(family.name) + suffix + ".bmp"),
                  Button(family.width, state, family.glyph));
    }
  }
  for (const auto& [state, suffix] : states) {
    ok &= Write(root / "common" / (std::string("Space") + suffix + ".bmp"), Filler(state));
  }
  ok &= Write(root / "layermc" / "IBMP_1.bmp", StartupPicture());
  ok &= Write(root / "vapormc" / "IBMP_1.bmp", VaporStartupPicture());
  ok &= Write(root / "depthmc" / "IBMP_1.bmp", DepthStartupPicture());
  ok &= Write(root / "foilmc" / "IBMP_1.bmp", FoilStartupPicture());
  for (const tools::ProgramIcon& icon : tools::ProgramIcons()) {
    // Needed here as well, since some icons belong to programs that have no folder among those
    // created above, such as zsolid.
    std::filesystem::create_directories(root / icon.folder);
    ok &= Write(root / icon.folder / "ICON_1.bmp", icon.picture);
  }
  return ok ? 0 : 1;
}
