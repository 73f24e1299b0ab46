#include "shell/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "shell/platform/internal/qt_image.h"

namespace platform {

void PutClipboardBitmap(const ImageView& image) {
  // A format without an alpha byte, since ours is 0 where Qt's would be 0xFF.
  const QImage view = internal::QtImageOf(image);
  QGuiApplication::clipboard()->setImage(view.convertToFormat(QImage::Format_RGB888));
}

std::optional<ClipboardImage> GetClipboardBitmap() {
  if (!IsClipboardBitmapAvailable()) return std::nullopt;
  // Another program's bitmap may carry transparency; the classic bitmap has
  // none, so it is dropped.
  const QImage image =
      QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  ClipboardImage result{.width = image.width(), .height = image.height(), .pixels = {}};
  result.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) result.pixels.push_back(row[x] & 0x00FFFFFFu);
  }
  return result;
}

bool IsClipboardBitmapAvailable() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

}  // namespace platform
