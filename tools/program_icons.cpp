/*
 * Draws the icons of nine programs in code and returns each with the name of the folder it belongs
 * in. ProgramIcons calls one drawing function per program; each starts from Tile for the ground
 * and frame, then paints from back to front, so that later shapes cover earlier ones and the order
 * of the calls matters. Trajectories and LetterZ hold the motifs drawn through helpers. Nothing is
 * kept between calls, so each call to ProgramIcons draws the whole set again.
 */
#include "tools/program_icons.h"

#include <cmath>

namespace tools {
namespace {

using platform::Colour;
using platform::Point;
using platform::Rgb;
using platform::Surface;

// The 16 colours of the standard palette that the pictures use.
constexpr Colour kBlack = platform::kBlack;
constexpr Colour kWhite = platform::kWhite;
constexpr Colour kGrey = Rgb(192, 192, 192);
constexpr Colour kShadow = Rgb(128, 128, 128);
constexpr Colour kDarkRed = Rgb(128, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kDarkBlue = Rgb(0, 0, 128);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kTeal = Rgb(0, 128, 128);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kDarkGreen = Rgb(0, 128, 0);

constexpr int kSize = 32;

// A framed tile in `background`, the ground of every icon.
Surface Tile(Colour background) {
  Surface s(kSize, kSize, background);
  // The frame takes the outermost pixels, which is why the fills in the icons run from 1 to 31.
  s.Rectangle({0, 0, kSize, kSize}, kBlack);
  return s;
}

// Trajectories fanning out from `entry`: red near it, dark red further on.
void Trajectories(Surface& s, Point entry, int reach) {
  // Directions in radians. The first half of a track takes the sine's absolute value, so even 3.6
  // and 5.9 start downwards into the specimen; the second half may rise again. With reach 16 from
  // (16, 12), angle 2.8 leads to (8, 15) and then back up to the surface at (1, 12).
  const double angles[] = {0.4, 1.1, 1.6, 2.1, 2.8, 3.6, 5.9};
  for (const double a : angles) {
    const Point middle{entry.x + static_cast<int>(std::lround(reach * 0.5 * std::cos(a))),
                       entry.y + static_cast<int>(std::lround(reach * 0.5 * std::abs(std::sin(a))))};
    const Point end{middle.x + static_cast<int>(std::lround(reach * 0.5 * std::cos(a + 0.9))),
                    middle.y + static_cast<int>(std::lround(reach * 0.4 * std::sin(a + 0.9)))};
    s.Line(entry, middle, kRed);
    s.Line(middle, end, kDarkRed);
  }
}

// Films on a substrate, the beam and its trajectories.
Surface LayerIcon() {
  Surface s = Tile(kWhite);
  s.Fill({1, 12, 31, 15}, kYellow);
  s.Fill({1, 15, 31, 18}, kCyan);
  s.Fill({1, 18, 31, 31}, kGrey);
  s.Line({16, 1}, {16, 12}, kRed);
  Trajectories(s, {16, 12}, 16);
  return s;
}

// A beam scattered in the gas above a specimen.
Surface VaporIcon() {
  Surface s = Tile(kWhite);
  const Point gas[] = {{6, 5}, {24, 7}, {10, 12}, {22, 15}, {5, 18}, {27, 20}, {12, 21}};
  for (const Point p : gas) s.Fill({p.x, p.y, p.x + 2, p.y + 2}, kTeal);
  s.Line({16, 1}, {16, 24}, kRed);
  s.Line({16, 10}, {11, 24}, kRed);
  s.Line({16, 14}, {21, 24}, kRed);
  // Covers the ends of the three rays, so it has to follow them.
  s.Fill({1, 24, 31, 31}, kGrey);
  s.Line({1, 24}, {31, 24}, kShadow);
  return s;
}

// A tilted foil with the beam broadening through it.
Surface FoilIcon() {
  Surface s = Tile(kWhite);
  // Five parallel lines, one row apart, make up the foil's thickness. It rises 8 rows from left to
  // right, so at column 16 it covers about rows 14 to 18, and the beam splits at row 15, just
  // inside.
  for (int i = 0; i < 5; ++i) s.Line({2, 18 + i}, {30, 10 + i}, kShadow);
  s.Line({12, 1}, {16, 15}, kRed);
  s.Line({16, 15}, {10, 30}, kDarkRed);
  s.Line({16, 15}, {17, 30}, kDarkRed);
  s.Line({16, 15}, {25, 30}, kDarkRed);
  return s;
}

// A phi(rho z) curve over depth axes.
Surface DepthIcon() {
  Surface s = Tile(kWhite);
  s.Line({4, 28}, {29, 28}, kBlack);
  s.Line({4, 28}, {4, 3}, kBlack);
  Point previous{4, 18};
  for (int x = 5; x < 29; ++x) {
    const double z = (x - 4) / 24.0;
    // A bell curve with its peak at a depth of 0.2, plus a small slope that reaches zero at the
    // right end. Column 9 gives about 1.68, or 23 rows, so the curve peaks at row 5, below the
    // axis's top at row 3; column 28 rounds to 0 and meets the axis.
    const double phi = 1.6 * std::exp(-std::pow((z - 0.2) / 0.28, 2.0)) + 0.1 * (1 - z);
    const Point p{x, 28 - static_cast<int>(std::lround(phi * 14))};
    s.Line(previous, p, kBlue);
    previous = p;
  }
  return s;
}

// A large letter Z, the mean atomic number.
void LetterZ(Surface& s, Colour colour) {
  // Three passes make the strokes 3 pixels thick: the bars are shifted down and the diagonal to
  // the right.
  for (int t = 0; t < 3; ++t) {
    s.Line({7, 5 + t}, {25, 5 + t}, colour);
    s.Line({23 + t, 7}, {7 + t, 24}, colour);
    s.Line({7, 24 + t}, {25, 24 + t}, colour);
  }
}

Surface SolidIcon() {
  Surface s = Tile(kGrey);
  LetterZ(s, kDarkBlue);
  return s;
}

Surface GasIcon() {
  Surface s = Tile(kWhite);
  const Point bubbles[] = {{3, 3}, {27, 10}, {4, 15}, {26, 27}, {14, 13}};
  for (const Point p : bubbles) s.Rectangle({p.x, p.y, p.x + 3, p.y + 3}, kTeal);
  LetterZ(s, kDarkGreen);
  return s;
}

// The periodic table's outline of element cells.
Surface XrayIcon() {
  Surface s = Tile(kWhite);
  const auto cell = [&](int column, int row, Colour colour) {
    // Cells are 3 x 4 pixels and touch. Column 9 starts at 29, so its right edge falls on the
    // tile's frame and a further column would not fit.
    const int x = 2 + column * 3, y = 6 + row * 4;
    s.Fill({x, y, x + 3, y + 4}, colour);
    s.Rectangle({x, y, x + 3, y + 4}, kBlack);
  };
  for (int row = 0; row < 5; ++row) {
    cell(0, row, kYellow);
    // Row 0 has its two end cells only, the right one added after the loop, and columns 2 and 3
    // start at row 3. These gaps give the table its outline.
    if (row > 0) cell(1, row, kYellow);
    if (row > 0) {
      for (int column = 4; column < 10; ++column) cell(column, row, row > 2 ? kCyan : kGreen);
    }
    if (row > 2) {
      for (int column = 2; column < 4; ++column) cell(column, row, kGrey);
    }
  }
  cell(9, 0, kGreen);
  return s;
}

// A dashed selection frame over a picture.
Surface CaptureIcon() {
  Surface s = Tile(kTeal);
  s.Fill({6, 8, 26, 24}, kWhite);
  s.Fill({10, 16, 22, 24}, kDarkGreen);
  s.Fill({18, 10, 22, 14}, kYellow);
  // Dashes of 2 pixels every 4, from 3 to 27, so the same seven offsets serve all four sides.
  for (int i = 3; i < 29; i += 4) {
    s.Line({i, 4}, {i + 2, 4}, kBlack);
    s.Line({i, 27}, {i + 2, 27}, kBlack);
    s.Line({3, i}, {3, i + 2}, kBlack);
    s.Line({28, i}, {28, i + 2}, kBlack);
  }
  return s;
}

// A floppy disk with an arrow into it.
Surface InstallIcon() {
  Surface s = Tile(kWhite);
  s.Fill({6, 10, 28, 31}, kDarkBlue);
  s.Fill({11, 10, 23, 17}, kGrey);
  s.Fill({19, 11, 22, 16}, kDarkBlue);
  s.Fill({9, 21, 25, 31}, kWhite);
  s.Line({11, 24}, {23, 24}, kShadow);
  s.Line({11, 27}, {23, 27}, kShadow);
  for (int t = 0; t < 3; ++t) s.Line({3 + t, 2}, {3 + t, 9}, kRed);
  // The head narrows by a pixel on either side per row, down to a tip under the middle of the
  // shaft.
  s.Line({1, 7}, {8, 7}, kRed);
  s.Line({2, 8}, {7, 8}, kRed);
  s.Line({3, 9}, {6, 9}, kRed);
  s.Line({4, 10}, {5, 10}, kRed);
  return s;
}

}  // namespace

// The folder names become directories under make_resources' output folder, so a new program needs
// just one more entry here.
std::vector<ProgramIcon> ProgramIcons() {
  return {
      {"layermc", LayerIcon()}, {"vapormc", VaporIcon()},   {"foilmc", FoilIcon()},
      {"depthmc", DepthIcon()}, {"zsolid", SolidIcon()},    {"zvapor", GasIcon()},
      {"elemxray", XrayIcon()}, {"snapimg", CaptureIcon()}, {"install", InstallIcon()},
  };
}

}  // namespace tools
