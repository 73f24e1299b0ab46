/*
 * Checks the drawing operations of Surface pixel by pixel, mostly by drawing on a small surface
 * and reading it back with GetPixel. Small results are compared as one-line pictures or as lists
 * of changed pixels; clipped drawings are compared with the same drawing on a larger surface,
 * where less or nothing is cut off. Copies and stretches start from a pattern whose colours encode
 * their coordinates, so a misplaced pixel is noticed. Text is judged by its extent, its colours
 * and its repeatability rather than by fixed glyph shapes, which depend on the fonts installed.
 */
#include "shell/platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
// Serves as a background where white is itself one of the colours drawn, so that white pixels
// count as changed.
constexpr Colour kGrey = Rgb(128, 128, 128);

std::string Describe(Point p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Lists the pixels in scan order, row by row. A pixel drawn in the background colour itself goes
// unnoticed, so the background must differ from whatever is drawn.
std::vector<Point> PixelsNot(const Surface& surface, Colour colour) {
  std::vector<Point> pixels;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.GetPixel({x, y}) != colour) pixels.push_back({x, y});
    }
  }
  return pixels;
}

// One character per pixel, rows separated by '|': '.' white, 'r' red,
// 'b' blue, '#' anything else.
std::string Picture(const Surface& surface) {
  std::string picture;
  for (int y = 0; y < surface.Height(); ++y) {
    // The separator precedes each row but the first, so a 2 x 2 picture reads like ".r|..",
    // without a trailing bar.
    if (y > 0) picture += '|';
    for (int x = 0; x < surface.Width(); ++x) {
      const Colour c = surface.GetPixel({x, y});
      picture += c == kWhite ? '.' : c == kRed ? 'r' : c == kBlue ? 'b' : '#';
    }
  }
  return picture;
}

// The same drawing on a surface large enough to hold it, shifted by
// `offset`: what a clipped drawing must show is the matching part of it.
template <typename Draw>
void ExpectClippedLikeUnclipped(Size size, Point offset, Draw draw, const std::string& what) {
  Surface clipped(size.width, size.height);
  draw(clipped, Point{0, 0});
  // The offset becomes a margin on all four sides: size 10 with offset 20 gives a 50 x 50 surface.
  // The margin should exceed the drawing's overhang, or the reference is clipped as well.
  Surface large(size.width + 2 * offset.x, size.height + 2 * offset.y);
  draw(large, offset);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // A failed ASSERT leaves only this helper; a caller's loop goes on with its next case.
      ASSERT_EQ(clipped.GetPixel({x, y}), large.GetPixel({x + offset.x, y + offset.y}))
          << what << " at " << Describe({x, y});
    }
  }
}

TEST(SurfaceTest, StartsFilledAndAnswersInvalidOutside) {
  const Surface surface(3, 2, kBlue);
  EXPECT_EQ(surface.GetPixel({2, 1}), kBlue);
  // Width and height are themselves the first coordinates outside, hence 3 and 2 here.
  for (const Point p : {Point{-1, 0}, Point{0, -1}, Point{3, 0}, Point{0, 2}}) {
    EXPECT_EQ(surface.GetPixel(p), kInvalidColour) << Describe(p);
  }
  EXPECT_EQ(Surface(2, 2).GetPixel({1, 1}), kWhite);
}

TEST(SurfaceTest, SetPixelOutsideIsHarmless) {
  Surface surface(2, 2);
  for (const Point p : {Point{-1, 0}, Point{2, 0}, Point{0, 2}, Point{INT_MIN, INT_MAX}}) {
    surface.SetPixel(p, kRed);
  }
  surface.SetPixel({1, 0}, kRed);
  EXPECT_EQ(Picture(surface), ".r|..");
}

// Going from 3 x 2 to 2 x 3 drops the third column and adds a white row. Going on to 3 x 1 brings
// that column back white, because pixels cut off by a resize are not kept.
TEST(SurfaceTest, ResizeKeepsTheOverlapAndWhitensTheRest) {
  Surface surface(3, 2, kRed);
  surface.Resize(2, 3);
  EXPECT_EQ(Picture(surface), "rr|rr|..");
  surface.Resize(3, 1);
  EXPECT_EQ(Picture(surface), "rr.");
}

TEST(SurfaceTest, LoadsFromAViewIgnoringTheTopByte) {
  // Red sits in bits 16 to 23 and blue in the lowest byte. The first pixel has its top byte set
  // and the second does not, yet both must read as plain colours.
  const std::vector<std::uint32_t> pixels{0xFFFF0000, 0x000000FF};
  const Surface surface(ImageView{2, 1, pixels.data()});
  EXPECT_EQ(surface.GetPixel({0, 0}), kRed);
  EXPECT_EQ(surface.GetPixel({1, 0}), kBlue);
}

struct LineCase {
  const char* name;
  Point from, to;
  std::vector<Point> pixels;  // in drawing order, for reading; compared as a set
};

// The start pixel is set and the end pixel is not, so a zero-length line draws nothing. Halves
// round away from the start: from (0, 0) to (4, 2) the height at x = 1 is 0.5 and becomes 1, while
// in reverse the height at x = 3 is 1.5 and becomes 1. A line and its reverse may therefore cover
// different pixels.
TEST(SurfaceTest, LineSetsThePathWithoutItsEndPixel) {
  const std::vector<LineCase> cases = {
      {"horizontal rightward", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"horizontal leftward", {6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
      {"vertical downward", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
      {"vertical upward", {4, 6}, {4, 2}, {{4, 6}, {4, 5}, {4, 4}, {4, 3}}},
      {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal upward", {2, 4}, {5, 1}, {{2, 4}, {3, 3}, {4, 2}}},
      {"shallow, halves away from the start", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"shallow reversed", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
      {"steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
      {"steep leftward", {7, 0}, {5, 5}, {{7, 0}, {7, 1}, {6, 2}, {6, 3}, {5, 4}}},
      {"one pixel", {3, 3}, {4, 3}, {{3, 3}}},
      {"zero length", {3, 3}, {3, 3}, {}},
  };
  for (const LineCase& c : cases) {
    Surface surface(8, 8);
    surface.Line(c.from, c.to, kRed);
    std::vector<Point> drawn = PixelsNot(surface, kWhite);
    // Orders by row and then by column, so that the drawing order of the expected points does not
    // matter.
    auto less = [](Point a, Point b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); };
    std::vector<Point> expected = c.pixels;
    std::sort(expected.begin(), expected.end(), less);
    std::sort(drawn.begin(), drawn.end(), less);
    EXPECT_EQ(drawn, expected) << c.name << ": " << Describe(c.from) << " to " << Describe(c.to);
    for (const Point p : drawn) EXPECT_EQ(surface.GetPixel(p), kRed) << c.name;
  }
}

// Clipping must not restart the slope at the surface's edge: the visible pixels have to be those
// of the whole line, rounded from its true start.
TEST(SurfaceTest, LineIsClippedToTheSamePixels) {
  const std::vector<std::pair<Point, Point>> lines = {
      {{-5, -3}, {14, 9}},  {{12, 2}, {-4, 7}},   {{3, -8}, {6, 15}},
      {{-2, 11}, {11, -2}}, {{-1, -1}, {10, 10}}, {{9, 1}, {9, 12}},
  };
  for (const auto& line : lines) {
    // Named copies: clang before 16 cannot capture structured bindings in a lambda.
    const Point from = line.first;
    const Point to = line.second;
    ExpectClippedLikeUnclipped(
        {10, 10}, {20, 20},
        [&](Surface& s, Point o) {
          s.Line({from.x + o.x, from.y + o.y}, {to.x + o.x, to.y + o.y}, kRed);
        },
        "line " + Describe(from) + " to " + Describe(to));
  }
}

TEST(SurfaceTest, LinesWithinTheSurfaceMatchClippedLinesOfEverySlope) {
  // End points on a 10 x 10 surface and up to 10 pixels beyond: clipped on
  // it, whole on a surface 10 pixels larger on every side.
  std::uint32_t state = 12345;
  auto next = [&] {
    // The fixed seed gives the same 300 lines in every run. The unsigned arithmetic wraps without
    // undefined behaviour, and the remainder of 31 less 10 yields coordinates from -10 to 20.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % 31) - 10;
  };
  for (int i = 0; i < 300; ++i) {
    // Initialisation in braces evaluates from left to right, so x takes the first number and y the
    // second with every compiler.
    const Point from{next(), next()};
    const Point to{next(), next()};
    ExpectClippedLikeUnclipped(
        {10, 10}, {10, 10},
        [&](Surface& s, Point o) { s.Line({from.x + o.x, from.y + o.y}, {to.x + o.x, to.y + o.y}, kRed); },
        "line " + Describe(from) + " to " + Describe(to));
  }
}

// A batch must leave the same pixels and the same damage as single calls in the same order. The
// items include a line of zero length, lines partly or wholly outside, and one spanning the int
// range.
TEST(SurfaceTest, BatchesDrawAsEachItemInTurn) {
  const std::vector<ColouredLine> lines = {
      {{1, 1}, {7, 4}, kRed},      {{7, 0}, {0, 7}, kBlue},  {{3, 3}, {3, 3}, kRed},
      {{-4, 2}, {12, 6}, kGrey},   {{2, 9}, {2, -3}, kRed},  {{-9, -9}, {-1, -2}, kBlue},
      {{5, 5}, {6, 6}, kBlue},     {{0, 7}, {1, 7}, kRed},   {{INT_MIN, 3}, {INT_MAX, 3}, kBlue},
  };
  Surface batched(8, 8), one_by_one(8, 8);
  // A new surface reports itself damaged as a whole; taking that first keeps it from hiding a
  // difference in what the batches report.
  batched.TakeDamage();
  one_by_one.TakeDamage();
  batched.Lines(lines);
  for (const ColouredLine& l : lines) one_by_one.Line(l.from, l.to, l.colour);
  EXPECT_EQ(Picture(batched), Picture(one_by_one));
  EXPECT_EQ(batched.TakeDamage(), one_by_one.TakeDamage());

  // Two entries share (3, 2): the later, red one must win.
  const std::vector<ColouredPixel> pixels = {
      {{0, 0}, kRed}, {{7, 7}, kBlue}, {{8, 0}, kRed}, {{-1, 3}, kRed}, {{3, 2}, kBlue}, {{3, 2}, kRed}};
  batched.Pixels(pixels);
  for (const ColouredPixel& p : pixels) one_by_one.SetPixel(p.at, p.colour);
  EXPECT_EQ(Picture(batched), Picture(one_by_one));
  EXPECT_EQ(batched.TakeDamage(), one_by_one.TakeDamage());

  batched.Lines({});
  batched.Pixels({});
  const Rect none = batched.TakeDamage();
  EXPECT_TRUE(none.left >= none.right || none.top >= none.bottom) << "an empty batch changes nothing";
}

TEST(SurfaceTest, LineFarOutsideIsHarmless) {
  Surface surface(4, 3);
  // The distance between these ends is 2^32 - 1, too large for an int. Only this line is visible,
  // filling row 1.
  surface.Line({INT_MIN, 1}, {INT_MAX, 1}, kRed);
  // Along this line x + y stays at -1, so it misses the surface, where neither coordinate is
  // negative.
  surface.Line({INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, kBlue);
  surface.Line({-10, -1}, {10, -1}, kBlue);
  EXPECT_EQ(Picture(surface), "....|rrrr|....");
}

TEST(SurfaceTest, RectangleDrawsTheOutlineInsideItsBounds) {
  Surface surface(6, 5);
  // The corners are given in reverse and are put in order. Right and bottom are exclusive, so the
  // outline runs over columns 1 to 4 and rows 1 to 3.
  surface.Rectangle({5, 4, 1, 1}, kRed);
  EXPECT_EQ(Picture(surface), "......|.rrrr.|.r..r.|.rrrr.|......");
}

TEST(SurfaceTest, FillIsClippedAndIgnoresInvertedRectangles) {
  Surface surface(4, 3);
  surface.Fill({-2, -2, 2, 2}, kRed);
  // Unlike Rectangle, Fill does not swap reversed edges: this draws nothing. The next call is
  // clipped to the single pixel (3, 2).
  surface.Fill({3, 2, 1, 0}, kBlue);
  surface.Fill({3, 2, 9, 9}, kBlue);
  EXPECT_EQ(Picture(surface), "rr..|rr..|...b");
  surface.Fill({-1, 1, 9, 2}, kBlue);
  EXPECT_EQ(Picture(surface), "rr..|bbbb|...b") << "whole rows";
}

TEST(SurfaceTest, FloodFillStopsAtTheBoundary) {
  Surface surface(7, 6);
  // The outline occupies columns 1 to 5 and rows 1 to 4, which leaves an interior of three by two
  // pixels. Only the boundary colour stops the fill, so the blue pixel inside turns red too.
  surface.Rectangle({1, 1, 6, 5}, kBlack);
  surface.SetPixel({3, 2}, kBlue);  // another colour inside is filled over
  EXPECT_TRUE(surface.FloodFill({2, 3}, kBlack, kRed));
  EXPECT_EQ(Picture(surface), ".......|.#####.|.#rrr#.|.#rrr#.|.#####.|.......");
}

TEST(SurfaceTest, FloodFillIsFourConnected) {
  // A diagonal boundary lets no 4-connected fill through its corners.
  Surface surface(5, 5);
  // The end pixel (5, 5) is left out and lies outside anyway, so the diagonal is complete from (0,
  // 0) to (4, 4). A fill that also stepped diagonally would slip through to the upper right half.
  surface.Line({0, 0}, {5, 5}, kBlack);
  EXPECT_TRUE(surface.FloodFill({0, 4}, kBlack, kRed));
  EXPECT_EQ(Picture(surface), "#....|r#...|rr#..|rrr#.|rrrr#");
}

// A refused fill returns false and changes nothing, so the black pixel stays the only one that is
// not white.
TEST(SurfaceTest, FloodFillRefusesSeedsOutsideOrOnTheBoundary) {
  Surface surface(3, 3);
  surface.SetPixel({1, 1}, kBlack);
  EXPECT_FALSE(surface.FloodFill({1, 1}, kBlack, kRed));
  EXPECT_FALSE(surface.FloodFill({-1, 0}, kBlack, kRed));
  EXPECT_EQ(PixelsNot(surface, kWhite).size(), 1u);
}

TEST(SurfaceTest, FloodFillCoversALargeRegionWithTheRegionsOwnColour) {
  // Without recursion a million pixels fit; a brush equal to the region's
  // colour must still end.
  Surface surface(1000, 1000);
  // Row 500 is black from edge to edge and splits the surface in two. The white fill above cannot
  // recognise visited pixels by a change of colour; the red one below must reach the far side of
  // its half without crossing the line.
  surface.Line({0, 500}, {1000, 500}, kBlack);
  EXPECT_TRUE(surface.FloodFill({10, 10}, kBlack, kWhite));
  EXPECT_TRUE(surface.FloodFill({999, 999}, kBlack, kRed));
  EXPECT_EQ(surface.GetPixel({0, 501}), kRed);
  EXPECT_EQ(surface.GetPixel({999, 499}), kWhite);
}

// Gives each pixel a colour that encodes its position, such as Rgb(32, 16, 7) at (2, 1). Colours
// stay distinct up to 16 pixels each way, and the blue part of 7 keeps them apart from white and
// grey.
Surface Pattern(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) surface.SetPixel({x, y}, Rgb(x * 16, y * 16, 7));
  }
  return surface;
}

TEST(SurfaceTest, CopyIsExactAndClipped) {
  const Surface source = Pattern(6, 5);
  Surface destination(4, 4);
  // Source column 1 lands on column -1, so visible column x shows source column x + 2, up to x =
  // 2. Source row 2 lands on row 2, so the rows keep their numbers, and source row 4 falls off the
  // bottom.
  destination.CopyFrom(source, {1, 2, 5, 5}, {-1, 2});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Colour expected = y >= 2 && x <= 2 ? source.GetPixel({x + 2, y}) : kWhite;
      EXPECT_EQ(destination.GetPixel({x, y}), expected) << Describe({x, y});
    }
  }
}

TEST(SurfaceTest, CopyOntoItselfOverlapping) {
  Surface surface = Pattern(5, 1);
  const Surface before = surface;
  // Source and destination overlap, shifted by one to the right. Copying from left to right in
  // place would spread pixel 0 over the whole row, so the result is compared with a copy taken
  // beforehand.
  surface.CopyFrom(surface, {0, 0, 4, 1}, {1, 0});
  for (int x = 1; x < 5; ++x) EXPECT_EQ(surface.GetPixel({x, 0}), before.GetPixel({x - 1, 0})) << x;
}

struct StretchCase {
  const char* name;
  // Reversed edges in either rectangle mirror the picture.
  Rect source_rect, destination_rect;
  // For each destination column and row of the rectangle, the source one.
  std::vector<int> columns, rows;
};

// Destination index i shows source index i * source size / destination size, rounded down. Three
// columns stretched to five give 0, 0, 1, 1, 2, and four rows shrunk to three give 0, 1, 2. Pixels
// are repeated or dropped, not blended.
TEST(SurfaceTest, StretchDropsOrRepeatsRowsAndColumns) {
  const Surface source = Pattern(4, 4);
  const std::vector<StretchCase> cases = {
      {"same size", {0, 0, 4, 4}, {0, 0, 4, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"doubled", {1, 1, 3, 3}, {0, 0, 4, 4}, {1, 1, 2, 2}, {1, 1, 2, 2}},
      {"halved", {0, 0, 4, 4}, {0, 0, 2, 2}, {0, 2}, {0, 2}},
      {"three to five, four to three", {0, 0, 3, 4}, {0, 0, 5, 3}, {0, 0, 1, 1, 2}, {0, 1, 2}},
      {"mirrored source", {4, 0, 1, 2}, {0, 0, 3, 2}, {3, 2, 1}, {0, 1}},
      {"mirrored destination", {0, 0, 3, 1}, {3, 2, 0, 3}, {2, 1, 0}, {0}},
  };
  for (const StretchCase& c : cases) {
    Surface destination(6, 6, kGrey);
    destination.StretchFrom(source, c.source_rect, c.destination_rect);
    // A mirrored destination names its right edge first; the smaller coordinate is where the
    // expected columns and rows start.
    const int left = std::min(c.destination_rect.left, c.destination_rect.right);
    const int top = std::min(c.destination_rect.top, c.destination_rect.bottom);
    for (std::size_t j = 0; j < c.rows.size(); ++j) {
      for (std::size_t i = 0; i < c.columns.size(); ++i) {
        const Point at{left + static_cast<int>(i), top + static_cast<int>(j)};
        EXPECT_EQ(destination.GetPixel(at), source.GetPixel({c.columns[i], c.rows[j]}))
            << c.name << " at " << Describe(at);
      }
    }
    // Pattern contains no grey, so the count shows that exactly the rectangle was drawn and
    // nothing beside it.
    EXPECT_EQ(PixelsNot(destination, kGrey).size(), c.rows.size() * c.columns.size()) << c.name;
  }
}

TEST(SurfaceTest, StretchIsClipped) {
  const Surface source = Pattern(4, 4);
  ExpectClippedLikeUnclipped(
      {5, 5}, {12, 12},
      [&](Surface& s, Point o) {
        // Both rectangles overhang: the source one reaches one column to the left of the 4 x 4
        // source and one row below it, and the destination one passes the left, right and bottom
        // edges of the small surface.
        s.StretchFrom(source, {-1, 0, 4, 5}, {o.x - 3, o.y + 2, o.x + 9, o.y + 9});
      },
      "stretch across the edges");
  // Four columns spread over the whole int range: the visible middle shows
  // column 2.
  Surface surface(3, 3);
  // The width is 2^31 - 1 and column 0 lies 2^30 into it, so the source column is 2^32 / (2^31 -
  // 1), rounded down to 2. The product needs more than 32 bits; pixel -1 would still show column
  // 1.
  surface.StretchFrom(source, {0, 0, 4, 4}, {INT_MIN / 2, 0, INT_MAX / 2, 3});
  surface.StretchFrom(source, {0, 0, 0, 4}, {0, 0, 3, 3});  // an empty source draws nothing
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(surface.GetPixel({x, y}), source.GetPixel({2, y * 4 / 3})) << Describe({x, y});
    }
  }
}

// Stacked marks reach above and below any font's cell.
constexpr char kTallText[] = "A\u0302\u0302\u0302\u0302 g\u0323\u0323\u0323\u0323";

// Text in the default font and in the Japanese one: descenders, accents,
// glyphs overhanging their cell and characters the default family lacks.
std::vector<std::pair<std::string, Font>> SampleTexts() {
  std::vector<std::pair<std::string, Font>> texts = {
      {"Trajectory (42%)", Font::Default()},
      {"jump ƒ |_ Å ÅÇ µm", Font::Default()},
      {kTallText, Font::Default()},
      {"英語? 日本語?", Font::Default()},
  };
  // The Japanese sample takes part only where the font can be created; without it the tests run on
  // the other four texts.
  if (const auto japanese = Font::Create("ＭＳゴシック", 12)) {
    texts.emplace_back("縮小ファクター (%) gjy", *japanese);
  }
  return texts;
}

TEST(SurfaceTest, TextIsOpaqueAndInTwoColoursOnly) {
  for (const auto& [text, font] : SampleTexts()) {
    Surface surface(260, 40, kGrey);
    surface.TextOut({5, 7}, text, kRed, kBlue, font);
    // The extent marks the cell that must be covered. Grey left in it would mean a gap in the
    // background, and a blend of red and blue would mean smoothed edges; either adds a third
    // colour to the set.
    const Size extent = TextExtent(text, font);
    std::set<Colour> colours;
    for (int y = 7; y < 7 + extent.height; ++y) {
      for (int x = 5; x < 5 + extent.width; ++x) colours.insert(surface.GetPixel({x, y}));
    }
    EXPECT_EQ(colours, (std::set<Colour>{kRed, kBlue})) << text;
  }
}

// The bounds of what TextOut changed on a grey surface.
Rect DrawnBox(Point at, const std::string& text) {
  Surface surface(160, 80, kGrey);
  surface.TextOut(at, text, kBlack);
  // Starts inverted so that the first pixel sets all four edges. Right and bottom are one past the
  // last pixel, as in other rectangles; if nothing was drawn, the box stays inverted.
  Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point p : PixelsNot(surface, kGrey)) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1),
           std::max(box.bottom, p.y + 1)};
  }
  return box;
}

TEST(SurfaceTest, TextIsAnchoredAtTheTopLeftOfItsCell) {
  const Size extent = TextExtent("Hello");
  // The opaque background fills the cell, so the changed area equals the extent exactly, provided
  // no glyph leaves it.
  EXPECT_EQ(DrawnBox({3, 4}, "Hello"), (Rect{3, 4, 3 + extent.width, 4 + extent.height}));
}

TEST(SurfaceTest, GlyphsLeavingTheCellAreDrawnWhole) {
  const Size extent = TextExtent(kTallText);
  // Starting at row 30 of 80 leaves room above and below, so the overhanging marks are not lost to
  // the surface's edges.
  const Rect box = DrawnBox({20, 30}, kTallText);
  EXPECT_LT(box.top, 30);
  EXPECT_GT(box.bottom, 30 + extent.height);
}

TEST(SurfaceTest, TextDrawnAgainInWhiteErasesIt) {
  for (const auto& [text, font] : SampleTexts()) {
    Surface surface(260, 40);
    surface.TextOut({5, 7}, text, kRed, kWhite, font);
    // Makes sure that something was drawn, since otherwise the check for erasure would pass
    // without meaning anything.
    ASSERT_FALSE(PixelsNot(surface, kWhite).empty()) << text;
    surface.TextOut({5, 7}, text, kWhite, kWhite, font);
    EXPECT_TRUE(PixelsNot(surface, kWhite).empty()) << text;
  }
}

// Redrawing in other colours must give the same pixels as drawing on a fresh surface, and white on
// white must then remove them all. A shape that varied with the colours would leave traces of the
// earlier text.
TEST(SurfaceTest, TextInOtherColoursHasTheSameShape) {
  const auto pixels = [](const Surface& s) {
    std::vector<Colour> all;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) all.push_back(s.GetPixel({x, y}));
    return all;
  };
  for (const auto& [text, font] : SampleTexts()) {
    Surface fresh(260, 40), redrawn(260, 40);
    fresh.TextOut({5, 7}, text, kBlue, kGrey, font);
    redrawn.TextOut({5, 7}, text, kRed, kWhite, font);
    redrawn.TextOut({5, 7}, text, kBlue, kGrey, font);
    EXPECT_EQ(pixels(redrawn), pixels(fresh)) << text;
    redrawn.TextOut({5, 7}, text, kRed, kWhite, font);
    redrawn.TextOut({5, 7}, text, kWhite, kWhite, font);
    EXPECT_TRUE(PixelsNot(redrawn, kWhite).empty()) << text;
  }
}

TEST(SurfaceTest, TextIsClippedToTheSamePixels) {
  // The three positions cut the text at the left and top, at the right, and at the left and
  // bottom.
  for (const Point at : {Point{-20, -6}, Point{30, 12}, Point{-3, 15}}) {
    ExpectClippedLikeUnclipped(
        {40, 20}, {200, 40},
        [&](Surface& s, Point o) {
          s.TextOut({at.x + o.x, at.y + o.y}, "Wide text, gjy", kBlack);
        },
        "text at " + Describe(at));
  }
  Surface surface(4, 4);
  // So close to the limits of int, adding the text's width to x would overflow. The empty text
  // after it has no cell, so not even its blue background appears.
  surface.TextOut({INT_MAX - 2, INT_MIN + 2}, "far", kBlack);
  surface.TextOut({0, 0}, "", kBlack, kBlue);
  EXPECT_TRUE(PixelsNot(surface, kWhite).empty());
}

// Tests the reported result only: true for a writable path, and false rather than a crash when the
// directory does not exist.
TEST(SurfaceTest, SavesPng) {
  Surface surface(3, 2);
  surface.SetPixel({1, 1}, kRed);
  const std::string path = ::testing::TempDir() + "surface_test.png";
  EXPECT_TRUE(surface.SavePng(path));
  EXPECT_FALSE(surface.SavePng("/nonexistent-directory/surface.png"));
}

}  // namespace
}  // namespace platform
