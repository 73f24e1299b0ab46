// A 32-bit RGB pixel buffer with the classic drawing the programs rely on:
// lines without their end pixel, opaque text, fills, copies and stretches.
// All drawing is clipped at the edges; drawing outside is harmless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/platform/font.h"
#include "shell/platform/geometry.h"

namespace platform {

class Surface {
 public:
  explicit Surface(int width = 0, int height = 0, Colour fill = kWhite);
  // A copy of `image`.
  explicit Surface(const ImageView& image);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Keeps the pixels both sizes share; new ones are white.
  void Resize(int width, int height);
  ImageView View() const { return {width_, height_, pixels_.data()}; }
  // Row-major 0x00RRGGBB pixels, Width() per row; counts as changing all of them.
  std::uint32_t* Bits() {
    damage_ = {0, 0, width_, height_};
    return pixels_.data();
  }
  // The smallest rectangle around every pixel drawn since the last call (the
  // whole surface for a new or resized one); empty when nothing was drawn.
  // A window repaints only this much.
  Rect TakeDamage();

  // kInvalidColour outside the surface.
  Colour GetPixel(Point p) const;
  void SetPixel(Point p, Colour colour);

  // Every pixel of the path from `from` toward `to`, `to` itself excluded: at
  // each step along the longer axis, the pixel nearest the ideal line, halves
  // rounded away from `from`.
  void Line(Point from, Point to, Colour colour);
  // The one-pixel outline just inside `rect`, corners in any order.
  void Rectangle(const Rect& rect, Colour colour);
  // An empty or inverted rectangle fills nothing.
  void Fill(const Rect& rect, Colour colour);
  // Paints `brush` over the 4-connected region around `seed` bounded by
  // pixels of `boundary`. False when the seed is outside or on the boundary.
  bool FloodFill(Point seed, Colour boundary, Colour brush);

  // Exact copy of `source_rect` of `source` (which may be this surface) with
  // its top-left corner at `destination`.
  void CopyFrom(const Surface& source, const Rect& source_rect, Point destination);
  // Nearest-neighbour stretch of `source_rect` onto `destination_rect`, rows
  // and columns dropped or repeated. A rectangle with right < left (or
  // bottom < top) spans [right, left) taken in reverse order, as a negative
  // extent does: rectangles of opposite signs mirror the copy.
  void StretchFrom(const Surface& source, const Rect& source_rect, const Rect& destination_rect);

  // Draws UTF-8 `text` with its character cell's top-left corner at
  // `top_left`, on an opaque box of `background` that covers the cell and
  // every pixel the glyphs touch: the same text drawn again in white leaves
  // nothing of it.
  void TextOut(Point top_left, std::string_view text, Colour text_colour,
               Colour background = kWhite, const Font& font = Font::Default());

  bool SavePng(const std::string& path) const;
  // The bytes of a PNG file of the surface; empty when it cannot be encoded.
  std::vector<std::uint8_t> EncodePng() const;

 private:
  // Which pixels of the box around a text and its cell the glyphs cover. The
  // last few are kept: a run redraws its progress text after every trajectory.
  struct TextInk {
    std::string text;
    Font font;
    Point offset;  // of the box from the text's top-left corner
    int width = 0, height = 0;
    std::vector<std::uint8_t> inked;  // 1 where inked; row-major, width per row
    // The box in the colours it was last drawn in.
    Colour text_colour = kInvalidColour, background = kInvalidColour;
    std::vector<std::uint32_t> pixels;
  };
  TextInk& InkOf(std::string_view text, const Font& font);
  // Adds [left, right) x [top, bottom), clipped to the surface, to the damage.
  void Damage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

  bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
  std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::uint32_t& At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Rect damage_{0, 0, width_, height_};
  std::vector<TextInk> text_inks_;
};

}  // namespace platform
