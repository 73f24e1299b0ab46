/*
 * Exports the window's client surface, either as a DIB written to a chosen file or as a bitmap
 * placed on the clipboard. Neither export calls the screen check, so a caller that wants it must
 * run it first and stop when it returns false. Failures while saving are reported in a box over
 * the window, and the functions return nothing about them.
 */
#include "shell/frame/image_export.h"

#include <cstdio>

#include "shell/image/bmp_file.h"
#include "shell/image/dib.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/message_box.h"
#include "shell/platform/save_file_dialog.h"
#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace shell {
namespace {

constexpr platform::MessageBoxStyle kErrorBox = {platform::MessageButtons::kOk, platform::MessageIcon::kStop};

}  // namespace

bool CheckWindowInsideScreen(const platform::Window& window, platform::Size screen) {
  const platform::Rect r = window.WindowRect();
  // The right and bottom edges may equal the screen size: on a 1024-pixel screen a right edge of
  // 1024 passes and 1025 does not.
  if (r.left < 0 || r.top < 0 || r.right > screen.width || r.bottom > screen.height) {
    platform::MessageBox(&window, "Set the Window inside the screen!", "Warning", kErrorBox);
    return false;
  }
  return true;
}

void SaveAsBitmap(const platform::Window& window) {
  // The image is built before the file dialog opens, so later changes to the window do not reach
  // the file.
  Dib dib = BuildDib(window.ClientSurface());
  platform::SaveFileRequest request;
  request.owner = &window;
  request.filter_description = "Bitmaps (*.bmp)";
  request.filter_pattern = "*.bmp";
  request.name_buffer_size = 512;
  request.title = "Select Bitmap File";
  request.default_extension = "BMP";
  request.path_must_exist = true;
  request.hide_read_only = true;
  request.overwrite_prompt = true;
  const platform::SaveFileResult chosen = platform::GetSaveFileName(request);
  if (!chosen.ok) {
    // A result that is not ok with error 0 is a plain cancel and stays silent.
    if (chosen.extended_error != 0) {
      // The text needs 24 characters before the digits, at most 16 hex digits and the terminator,
      // 41 in all.
      char text[64];
      std::snprintf(text, sizeof text, "GetSaveFileName error 0x%lx",
                    static_cast<unsigned long>(chosen.extended_error));
      platform::MessageBox(&window, text, "Open Error", kErrorBox);
    }
    return;
  }
  // Checked before the file is created, so that a bad header leaves no file.
  if (!CheckDibHeader(&window, dib)) return;
  switch (WriteBmpFile(chosen.path, dib)) {
    case BmpWriteResult::kOk: break;
    case BmpWriteResult::kOpenFailed:
      platform::MessageBox(&window, "Error: Unable to open file.", "Open Error", kErrorBox);
      break;
    case BmpWriteResult::kWriteFailed:
      platform::MessageBox(&window, "Error: File write error.", "Open Error", kErrorBox);
      break;
  }
}

void CopyToClipboard(const platform::Window& window) {
  const platform::Surface& client = window.ClientSurface();
  // Without a row below the bar there is no plot to copy, and the surface height would be 0 or
  // negative; the clipboard is left as it was.
  if (client.Height() <= kIconBarRows) return;
  platform::Surface plot(client.Width(), client.Height() - kIconBarRows);
  // Moves the first row below the bar to row 0 of the copy.
  plot.CopyFrom(client, {0, kIconBarRows, client.Width(), client.Height()}, {0, 0});
  platform::PutClipboardBitmap(plot.View());
}

}  // namespace shell
