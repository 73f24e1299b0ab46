#include "shell/platform/surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <utility>

#include "shell/platform/internal/qt_font.h"

namespace platform {
namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

// Indices [first, last) along one axis.
struct Span {
  std::int64_t first, last;
};

// The indices i in [0, count) at which the coordinate start + step * i, with
// a step of 1 or -1, lies in [0, size).
Span IndicesOnAxis(std::int64_t start, int step, std::int64_t size, std::int64_t count) {
  if (step > 0) return {std::max<std::int64_t>(0, -start), std::min(count, size - start)};
  return {std::max<std::int64_t>(0, start - size + 1), std::min(count, start + 1)};
}

// The run of `count` pixels that lies on both the source axis and the
// destination axis, as offsets from the starts.
Span ClipRun(std::int64_t source_start, int source_size, std::int64_t destination_start,
             int destination_size, std::int64_t count) {
  const Span source = IndicesOnAxis(source_start, 1, source_size, count);
  const Span destination = IndicesOnAxis(destination_start, 1, destination_size, count);
  return {std::max(source.first, destination.first), std::min(source.last, destination.last)};
}

// One axis of a stretch: for every destination coordinate on the surface,
// the source coordinate it shows, when that lies on the source. A negative
// extent runs from `from` - 1 down to `to`.
std::vector<std::pair<int, int>> StretchAxis(int source_from, int source_to, int source_size,
                                             int destination_from, int destination_to,
                                             int destination_size) {
  const std::int64_t source_count = std::abs(std::int64_t{source_to} - source_from);
  const std::int64_t destination_count = std::abs(std::int64_t{destination_to} - destination_from);
  const int source_step = source_to > source_from ? 1 : -1;
  const int destination_step = destination_to > destination_from ? 1 : -1;
  const std::int64_t source_start = source_step > 0 ? source_from : source_from - std::int64_t{1};
  const std::int64_t destination_start =
      destination_step > 0 ? destination_from : destination_from - std::int64_t{1};

  std::vector<std::pair<int, int>> axis;
  if (source_count == 0) return axis;
  const Span on_destination =
      IndicesOnAxis(destination_start, destination_step, destination_size, destination_count);
  for (std::int64_t i = on_destination.first; i < on_destination.last; ++i) {
    const std::int64_t source = source_start + source_step * (i * source_count / destination_count);
    if (source < 0 || source >= source_size) continue;
    axis.emplace_back(static_cast<int>(destination_start + destination_step * i),
                      static_cast<int>(source));
  }
  return axis;
}

// Qt's image of `view` with every pixel opaque, as image files want it.
QImage OpaqueImage(const ImageView& view) {
  QImage image(view.width, view.height, QImage::Format_RGB32);
  for (int y = 0; y < view.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* pixels = view.bits + static_cast<std::size_t>(y) * view.width;
    for (int x = 0; x < view.width; ++x) row[x] = 0xFF000000 | pixels[x];
  }
  return image;
}

}  // namespace

Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Surface::Surface(const ImageView& image) : Surface(image.width, image.height) {
  // Qt's 32-bit images carry 0xFF in the top byte; our colours never do.
  std::transform(image.bits, image.bits + pixels_.size(), pixels_.begin(),
                 [](std::uint32_t pixel) { return pixel & kRgbMask; });
}

Rect Surface::TakeDamage() {
  const Rect damage = damage_;
  damage_ = {};
  return damage;
}

void Surface::Damage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, width_);
  bottom = std::min<std::int64_t>(bottom, height_);
  if (left >= right || top >= bottom) return;
  const Rect& text = intact_text_.box;
  if (intact_text_.ink_serial != 0 && left < text.right && text.left < right && top < text.bottom &&
      text.top < bottom)
    intact_text_.ink_serial = 0;
  if (damage_.left >= damage_.right || damage_.top >= damage_.bottom) {
    damage_ = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    return;
  }
  damage_ = {std::min(damage_.left, static_cast<int>(left)), std::min(damage_.top, static_cast<int>(top)),
             std::max(damage_.right, static_cast<int>(right)), std::max(damage_.bottom, static_cast<int>(bottom))};
}

void Surface::Resize(int width, int height) {
  Surface resized(width, height);
  resized.CopyFrom(*this, {0, 0, width_, height_}, {0, 0});
  *this = std::move(resized);
}

Colour Surface::GetPixel(Point p) const { return Contains(p) ? At(p.x, p.y) : kInvalidColour; }

void Surface::SetPixel(Point p, Colour colour) {
  if (!Contains(p)) return;
  At(p.x, p.y) = colour;
  Damage(p.x, p.y, p.x + 1, p.y + 1);
}

void Surface::Pixels(std::span<const ColouredPixel> pixels) {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (const ColouredPixel& pixel : pixels) {
    if (!Contains(pixel.at)) continue;
    At(pixel.at.x, pixel.at.y) = pixel.colour;
    left = std::min(left, pixel.at.x);
    top = std::min(top, pixel.at.y);
    right = std::max(right, pixel.at.x + 1);
    bottom = std::max(bottom, pixel.at.y + 1);
  }
  Damage(left, top, right, bottom);
}

void Surface::LineInside(Point from, Point to, Colour colour) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  // Most segments of a run are one pixel long.
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
    At(from.x, from.y) = colour;
    return;
  }
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const int steps = x_major ? std::abs(dx) : std::abs(dy);
  const int minor = x_major ? std::abs(dy) : std::abs(dx);
  const std::ptrdiff_t x_step = dx > 0 ? 1 : -1;
  const std::ptrdiff_t y_step = dy > 0 ? width_ : -std::ptrdiff_t{width_};
  const std::ptrdiff_t major_step = x_major ? x_step : y_step;
  const std::ptrdiff_t minor_step = x_major ? y_step : x_step;
  // The same path as Line's: the minor offset of step i is
  // round(i * minor / steps), halves up, carried on by its remainder.
  std::uint32_t* pixel = &At(from.x, from.y);
  if (minor == 0) {
    for (int i = 0; i < steps; ++i, pixel += major_step) *pixel = colour;
    return;
  }
  const int two_steps = 2 * steps;
  const int two_minor = 2 * minor;
  int remainder = steps;
  // Without a branch on the carry: on a slanted line it comes at no pattern
  // the processor could predict.
  for (int i = 0; i < steps; ++i) {
    *pixel = colour;
    remainder += two_minor;
    const bool carry = remainder >= two_steps;
    remainder -= carry ? two_steps : 0;
    pixel += major_step + (carry ? minor_step : 0);
  }
}

void Surface::Lines(std::span<const ColouredLine> lines) {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (const ColouredLine& line : lines) {
    if (!Contains(line.from) || !Contains(line.to)) {
      Line(line.from, line.to, line.colour);
      continue;
    }
    if (line.from == line.to) continue;
    LineInside(line.from, line.to, line.colour);
    left = std::min({left, line.from.x, line.to.x});
    top = std::min({top, line.from.y, line.to.y});
    right = std::max({right, line.from.x + 1, line.to.x + 1});
    bottom = std::max({bottom, line.from.y + 1, line.to.y + 1});
  }
  Damage(left, top, right, bottom);
}

void Surface::Line(Point from, Point to, Colour colour) {
  if (Contains(from) && Contains(to)) {
    if (from == to) return;
    LineInside(from, to, colour);
    Damage(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1);
    return;
  }
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  Damage(std::min<std::int64_t>(from.x, to.x), std::min<std::int64_t>(from.y, to.y),
         std::max<std::int64_t>(from.x, to.x) + 1, std::max<std::int64_t>(from.y, to.y) + 1);

  const std::int64_t major_start = x_major ? from.x : from.y;
  const int major_step = (x_major ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t major_size = x_major ? width_ : height_;
  const std::int64_t minor_start = x_major ? from.y : from.x;
  const std::int64_t minor_delta = x_major ? dy : dx;
  const int minor_step = minor_delta > 0 ? 1 : -1;
  const std::int64_t minor_size = x_major ? height_ : width_;

  // Only the steps whose major coordinate lies on the surface are walked.
  // The minor offset of step i is round(i * |minor_delta| / steps), halves
  // up: (2 i |minor_delta| + steps) / (2 steps), divided once for the first
  // step (in 128 bits: both factors may span the whole int range) and then
  // carried on by its remainder.
  const Span on_surface = IndicesOnAxis(major_start, major_step, major_size, steps);
  if (on_surface.first >= on_surface.last) return;
  const std::int64_t two_steps = 2 * steps;
  const std::int64_t two_minor = 2 * std::abs(minor_delta);
  std::int64_t offset = 0, remainder = steps;  // at step 0
  if (on_surface.first > 0 && on_surface.first < (std::int64_t{1} << 30) &&
      std::abs(minor_delta) < (std::int64_t{1} << 31)) {
    const std::int64_t first = 2 * on_surface.first * std::abs(minor_delta) + steps;
    offset = first / two_steps;
    remainder = first % two_steps;
  } else if (on_surface.first > 0) {
    const __int128 first = static_cast<__int128>(2 * on_surface.first) * std::abs(minor_delta) + steps;
    offset = static_cast<std::int64_t>(first / two_steps);
    remainder = static_cast<std::int64_t>(first % two_steps);
  }
  for (std::int64_t i = on_surface.first; i < on_surface.last; ++i) {
    if (i > on_surface.first) {
      // |minor_delta| <= steps, so the offset grows by at most one a step.
      remainder += two_minor;
      if (remainder >= two_steps) {
        remainder -= two_steps;
        ++offset;
      }
    }
    const std::int64_t minor = minor_start + minor_step * offset;
    if (minor < 0 || minor >= minor_size) continue;
    const auto major = static_cast<int>(major_start + major_step * i);
    if (x_major) {
      At(major, static_cast<int>(minor)) = colour;
    } else {
      At(static_cast<int>(minor), major) = colour;
    }
  }
}

void Surface::Rectangle(const Rect& rect, Colour colour) {
  const int left = std::min(rect.left, rect.right);
  const int right = std::max(rect.left, rect.right);
  const int top = std::min(rect.top, rect.bottom);
  const int bottom = std::max(rect.top, rect.bottom);
  if (left == right || top == bottom) return;
  Fill({left, top, right, top + 1}, colour);
  Fill({left, bottom - 1, right, bottom}, colour);
  Fill({left, top, left + 1, bottom}, colour);
  Fill({right - 1, top, right, bottom}, colour);
}

void Surface::Fill(const Rect& rect, Colour colour) {
  const int left = std::max(rect.left, 0);
  const int right = std::min(rect.right, width_);
  const int top = std::max(rect.top, 0);
  const int bottom = std::min(rect.bottom, height_);
  Damage(left, top, right, bottom);
  if (left >= right || top >= bottom) return;
  // Whole rows are one run of pixels: a plot is cleared in one pass.
  if (left == 0 && right == width_) {
    std::fill_n(&At(0, top), static_cast<std::size_t>(bottom - top) * width_, colour);
    return;
  }
  for (int y = top; y < bottom; ++y) std::fill_n(&At(left, y), right - left, colour);
}

bool Surface::FloodFill(Point seed, Colour boundary, Colour brush) {
  if (!Contains(seed) || At(seed.x, seed.y) == boundary) return false;
  Damage(0, 0, width_, height_);
  // Filled pixels are marked rather than recognised by colour, so a brush
  // that matches pixels of the region does not stop the fill.
  std::vector<bool> filled(pixels_.size(), false);
  auto fillable = [&](int x, int y) {
    return !filled[static_cast<std::size_t>(y) * width_ + x] && At(x, y) != boundary;
  };
  std::vector<Point> pending{seed};
  while (!pending.empty()) {
    const Point p = pending.back();
    pending.pop_back();
    if (!fillable(p.x, p.y)) continue;
    int left = p.x;
    while (left > 0 && fillable(left - 1, p.y)) --left;
    int right = p.x;
    while (right + 1 < width_ && fillable(right + 1, p.y)) ++right;
    for (int x = left; x <= right; ++x) {
      At(x, p.y) = brush;
      filled[static_cast<std::size_t>(p.y) * width_ + x] = true;
    }
    for (const int y : {p.y - 1, p.y + 1}) {
      if (y < 0 || y >= height_) continue;
      for (int x = left; x <= right; ++x) {
        // One seed per run of fillable pixels above and below the span.
        if (fillable(x, y) && (x == left || !fillable(x - 1, y))) pending.push_back({x, y});
      }
    }
  }
  return true;
}

void Surface::CopyFrom(const Surface& source, const Rect& source_rect, Point destination) {
  if (&source == this) {
    const Surface copy = source;
    CopyFrom(copy, source_rect, destination);
    return;
  }
  const Span columns =
      ClipRun(source_rect.left, source.width_, destination.x, width_, source_rect.Width());
  const Span rows =
      ClipRun(source_rect.top, source.height_, destination.y, height_, source_rect.Height());
  if (columns.first >= columns.last) return;
  Damage(destination.x + columns.first, destination.y + rows.first, destination.x + columns.last,
         destination.y + rows.last);
  for (std::int64_t row = rows.first; row < rows.last; ++row) {
    const auto* from = &source.At(static_cast<int>(source_rect.left + columns.first),
                                  static_cast<int>(source_rect.top + row));
    std::copy(from, from + (columns.last - columns.first),
              &At(static_cast<int>(destination.x + columns.first),
                  static_cast<int>(destination.y + row)));
  }
}

void Surface::StretchFrom(const Surface& source, const Rect& source_rect,
                          const Rect& destination_rect) {
  // A window repaints its plot unstretched as long as its size is the same.
  if (source_rect.Width() == destination_rect.Width() && source_rect.Height() == destination_rect.Height() &&
      source_rect.Width() > 0 && source_rect.Height() > 0) {
    CopyFrom(source, source_rect, {destination_rect.left, destination_rect.top});
    return;
  }
  if (&source == this) {
    const Surface copy = source;
    StretchFrom(copy, source_rect, destination_rect);
    return;
  }
  const auto columns = StretchAxis(source_rect.left, source_rect.right, source.width_,
                                   destination_rect.left, destination_rect.right, width_);
  const auto rows = StretchAxis(source_rect.top, source_rect.bottom, source.height_,
                                destination_rect.top, destination_rect.bottom, height_);
  Damage(std::min(destination_rect.left, destination_rect.right), std::min(destination_rect.top, destination_rect.bottom),
         std::max(destination_rect.left, destination_rect.right), std::max(destination_rect.top, destination_rect.bottom));
  for (const auto& [destination_y, source_y] : rows) {
    for (const auto& [destination_x, source_x] : columns) {
      At(destination_x, destination_y) = source.At(source_x, source_y);
    }
  }
}

namespace {

// Which pixels of the box around a text and its cell the glyphs cover.
struct TextInk {
  std::string text;
  Font font;
  Point offset;  // of the box from the text's top-left corner
  int width = 0, height = 0;
  // 1 where inked, 0 elsewhere; row-major, width per row. Blended into the
  // surface in any colours in one pass without a branch: a run's progress
  // text changes colour with each X-ray line.
  std::vector<std::uint8_t> inked;
  std::uint64_t serial = 0;  // tells inks apart after older ones are dropped
};

TextInk MakeInk(std::string_view text, const Font& font, std::uint64_t serial) {
  const QString qt_text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFont qt_font = internal::ToQFont(font);
  const QFontMetrics metrics(qt_font);
  const int cell_width = metrics.horizontalAdvance(qt_text);
  const int cell_height = metrics.height();

  // The glyphs are first drawn black on white with a margin of a cell height
  // around the cell, to find every pixel they touch: overhangs and glyphs
  // borrowed from fallback fonts can leave the cell.
  const int margin = cell_height;
  const int ink_width = cell_width + 2 * margin;
  const int ink_height = cell_height + 2 * margin;
  QImage image(ink_width, ink_height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(qt_font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), qt_text);
  }
  const auto* ink_pixels = reinterpret_cast<const QRgb*>(image.constBits());
  const int ink_stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
  auto inked = [&](int x, int y) { return (ink_pixels[y * ink_stride + x] & kRgbMask) != kWhite; };
  Rect box{margin, margin, margin + cell_width, margin + cell_height};
  for (int y = 0; y < ink_height; ++y) {
    for (int x = 0; x < ink_width; ++x) {
      if (!inked(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }

  TextInk ink{std::string(text), font, {box.left - margin, box.top - margin}, box.Width(), box.Height(), {}, serial};
  ink.inked.resize(static_cast<std::size_t>(ink.width) * ink.height);
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      ink.inked[static_cast<std::size_t>(y) * ink.width + x] = inked(box.left + x, box.top + y);
  return ink;
}

// The inks of the texts drawn lately, shared by the surfaces of a thread: a
// run redraws its progress text after every trajectory, through the texts
// of 0 to 100 percent, and the next run draws the same texts again.
class InkCache {
 public:
  TextInk& Of(std::string_view text, const Font& font) {
    if (last_ != nullptr && last_->text == text && last_->font == font) return *last_;
    std::string key = Key(text, font);
    if (const auto it = inks_.find(key); it != inks_.end()) return *(last_ = &it->second);
    if (inks_.size() == kKept) {
      last_ = nullptr;
      inks_.erase(order_.front());
      order_.pop_front();
    }
    order_.push_back(key);
    last_ = &inks_.emplace(std::move(key), MakeInk(text, font, ++made_)).first->second;
    return *last_;
  }

 private:
  static std::string Key(std::string_view text, const Font& font) {
    std::string key(text);
    key += '\0';
    key += font.Family();
    key += '\0';
    key += std::to_string(font.PixelSize());
    return key;
  }

  static constexpr std::size_t kKept = 256;
  std::unordered_map<std::string, TextInk> inks_;
  std::deque<std::string> order_;  // oldest first
  TextInk* last_ = nullptr;
  std::uint64_t made_ = 0;
};

TextInk& InkOf(std::string_view text, const Font& font) {
  thread_local InkCache cache;
  return cache.Of(text, font);
}

}  // namespace

void Surface::TextOut(Point top_left, std::string_view text, Colour text_colour, Colour background,
                      const Font& font) {
  if (text.empty()) return;
  TextInk& ink = InkOf(text, font);
  if (intact_text_.ink_serial == ink.serial && intact_text_.top_left == top_left &&
      intact_text_.text_colour == text_colour && intact_text_.background == background)
    return;
  const std::int64_t origin_x = std::int64_t{top_left.x} + ink.offset.x;
  const std::int64_t origin_y = std::int64_t{top_left.y} + ink.offset.y;
  const Span columns = ClipRun(0, ink.width, origin_x, width_, ink.width);
  const Span rows = ClipRun(0, ink.height, origin_y, height_, ink.height);
  if (columns.first >= columns.last) return;
  Damage(origin_x + columns.first, origin_y + rows.first, origin_x + columns.last, origin_y + rows.last);
  const std::uint32_t difference = text_colour ^ background;
  const std::int64_t count = columns.last - columns.first;
  for (std::int64_t row = rows.first; row < rows.last; ++row) {
    const std::uint8_t* inked = &ink.inked[static_cast<std::size_t>(row) * ink.width + columns.first];
    std::uint32_t* to = &At(static_cast<int>(origin_x + columns.first), static_cast<int>(origin_y + row));
    for (std::int64_t i = 0; i < count; ++i) to[i] = background ^ (difference & (0u - inked[i]));
  }
  intact_text_ = {ink.serial, top_left, text_colour, background,
                  {static_cast<int>(origin_x + columns.first), static_cast<int>(origin_y + rows.first),
                   static_cast<int>(origin_x + columns.last), static_cast<int>(origin_y + rows.last)}};
}

bool Surface::SavePng(const std::string& path) const { return OpaqueImage(View()).save(QString::fromStdString(path), "PNG"); }

std::vector<std::uint8_t> Surface::EncodePng() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!OpaqueImage(View()).save(&buffer, "PNG")) return {};
  return {bytes.begin(), bytes.end()};
}

}  // namespace platform
