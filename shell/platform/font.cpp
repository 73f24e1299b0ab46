#include "shell/platform/font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QString>
#include <algorithm>

#include "shell/platform/internal/qt_font.h"

namespace platform {
namespace {

constexpr char kSystemFace[] = "System";
// The classic system font has a 16-pixel cell and a 7-pixel average width;
// DejaVu Sans at 14 pixels has the same, so the documented layouts keep their
// spacing.
constexpr char kDefaultFamily[] = "DejaVu Sans";
constexpr int kDefaultPixelSize = 14;
// A fixed-width gothic, like the Japanese faces the programs name.
constexpr char kPreferredJapaneseFamily[] = "IPAGothic";

QFont MakeQFont(const std::string& family, int pixel_size) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixel_size);
  // One-colour glyphs, as the classic raster fonts had: TextOut takes every
  // pixel a glyph touches as text, and antialiased edges would blot.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

std::optional<std::vector<std::string>>& RestrictedFamilies() {
  static std::optional<std::vector<std::string>> families;
  return families;
}

std::vector<std::string> InstalledFamilies() {
  if (RestrictedFamilies()) return *RestrictedFamilies();
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
  return families;
}

bool SameFace(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
             .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                      Qt::CaseInsensitive) == 0;
}

// The programs name Japanese faces in Japanese script, and only those ask for
// the Japanese character set.
bool IsJapaneseFace(std::string_view face) {
  return std::any_of(face.begin(), face.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsJapaneseCapable(const std::string& family) {
  return QFontDatabase::writingSystems(QString::fromStdString(family))
      .contains(QFontDatabase::Japanese);
}

std::optional<std::string> JapaneseFamily(const std::vector<std::string>& families) {
  std::optional<std::string> found;
  for (const std::string& family : families) {
    if (!IsJapaneseCapable(family)) continue;
    if (family == kPreferredJapaneseFamily) return family;
    if (!found) found = family;
  }
  return found;
}

// The largest pixel size whose character cell is at most `height` high.
int PixelSizeForHeight(const std::string& family, int height) {
  int pixel_size = height;
  while (pixel_size > 1 && QFontMetrics(MakeQFont(family, pixel_size)).height() > height) {
    --pixel_size;
  }
  return pixel_size;
}

}  // namespace

const Font& Font::Default() {
  static const Font font(kDefaultFamily, kDefaultPixelSize);
  return font;
}

std::optional<Font> Font::Create(std::string_view face, int height) {
  if (height < 0) return std::nullopt;
  if (face.empty() || SameFace(face, kSystemFace)) return Default();

  const std::vector<std::string> families = InstalledFamilies();
  const auto installed = std::find_if(families.begin(), families.end(),
                                      [face](const std::string& f) { return SameFace(f, face); });
  std::string family = kDefaultFamily;
  if (installed != families.end()) {
    family = *installed;
  } else if (IsJapaneseFace(face)) {
    std::optional<std::string> japanese = JapaneseFamily(families);
    if (!japanese) return std::nullopt;
    family = *japanese;
  }
  const int cell_height = height > 0 ? height : Default().Metrics().height;
  return Font(family, PixelSizeForHeight(family, cell_height));
}

FontMetrics Font::Metrics() const {
  const QFontMetrics metrics(internal::ToQFont(*this));
  return {.height = metrics.height(),
          .ascent = metrics.ascent(),
          .descent = metrics.descent(),
          .external_leading = std::max(0, metrics.leading()),
          .average_char_width = metrics.averageCharWidth()};
}

Size TextExtent(std::string_view text, const Font& font) {
  const QFontMetrics metrics(internal::ToQFont(font));
  return {metrics.horizontalAdvance(
              QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
          metrics.height()};
}

void RestrictInstalledFontFamilies(std::optional<std::vector<std::string>> families) {
  RestrictedFamilies() = std::move(families);
}

namespace internal {

QFont ToQFont(const Font& font) { return MakeQFont(font.Family(), font.PixelSize()); }

}  // namespace internal
}  // namespace platform
