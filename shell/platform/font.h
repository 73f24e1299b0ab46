// Fonts for text on a Surface: the drawing context's default font and fonts
// created by face name and height, with the metrics layouts are computed from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/platform/geometry.h"

namespace platform {

// In pixels.
struct FontMetrics {
  int height = 0;  // the character cell: ascent + descent
  int ascent = 0;
  int descent = 0;
  int external_leading = 0;  // extra space the font asks for between lines
  int average_char_width = 0;
};

class Font {
 public:
  // The font a drawing context starts with; its face is "System".
  static const Font& Default();

  // A font of `face` whose character height is `height` pixels, or the face's
  // usual height when `height` is 0. "System" gives the default font at its
  // one size. A face named in Japanese (such as "ＭＳゴシック") is drawn with an
  // installed Japanese-capable family and cannot be created without one. Any
  // other face that is not installed is drawn with the default family.
  static std::optional<Font> Create(std::string_view face, int height = 0);

  // The installed family that draws the text.
  const std::string& Family() const { return family_; }
  int PixelSize() const { return pixel_size_; }
  FontMetrics Metrics() const;

  friend bool operator==(const Font&, const Font&) = default;

 private:
  Font(std::string family, int pixel_size) : family_(std::move(family)), pixel_size_(pixel_size) {}
  std::string family_;
  int pixel_size_;
};

// Width of `text` (UTF-8) drawn in `font`, and the font's character height.
Size TextExtent(std::string_view text, const Font& font = Font::Default());

// Makes Font::Create see only `families` as installed, as on a machine that
// lacks the others (a Western system without Japanese fonts); std::nullopt
// restores the real list. For tests and automation.
void RestrictInstalledFontFamilies(std::optional<std::vector<std::string>> families);

}  // namespace platform
