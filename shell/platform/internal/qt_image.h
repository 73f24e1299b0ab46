// Inside the platform layer only: an image of ours seen as a Qt image.
#pragma once

#include <QImage>

#include "shell/platform/geometry.h"

namespace platform::internal {

// Shares the pixels of `view`: valid while they are.
inline QImage QtImageOf(const ImageView& view) {
  return QImage(reinterpret_cast<const uchar*>(view.bits), view.width, view.height, view.width * 4,
                QImage::Format_RGB32);
}

}  // namespace platform::internal
