/*
 * Carries the displayed picture out of the program, to the clipboard, a bitmap file, an icon file
 * or a printer, and brings a clipboard bitmap in. The outgoing commands share one path: check that
 * the window lies inside the screen, take the picture, ask for a target, then write. Failures are
 * reported through the program's own texts, while a cancelled dialog ends the command quietly.
 * Paste runs the other way and suspends resizing in the shared state while it works.
 */
#include "capture/snapimg_export.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "capture/image_fit.h"
#include "capture/snapimg_program.h"
#include "shell/frame/print_layout.h"
#include "shell/image/bmp_file.h"
#include "shell/image/dib.h"
#include "shell/image/dib256.h"
#include "shell/image/icon_file.h"
#include "shell/files/replace_file.h"
#include "shell/platform/application.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/message_box.h"
#include "shell/platform/printing.h"
#include "shell/platform/save_file_dialog.h"
#include "shell/platform/system_metrics.h"

namespace snapimg {
namespace {

using platform::MessageIcon;

constexpr int kSettleMs = 100;

platform::Size ScreenSize() {
  return {platform::GetSystemMetrics(platform::SystemMetric::kCxScreen),
          platform::GetSystemMetrics(platform::SystemMetric::kCyScreen)};
}

// Right and bottom may equal the screen size: on a screen 1920 wide, a right edge of 1920 still
// passes.
bool InsideScreen(const platform::Rect& r) {
  const platform::Size screen = ScreenSize();
  return r.left >= 0 && r.top >= 0 && r.right <= screen.width && r.bottom <= screen.height;
}

// Asks for a file name; nothing when cancelled or when the dialog failed
// (which is reported).
std::optional<std::string> AskFileName(SnapImgProgram& program, const char* description, const char* pattern,
                                       const char* title, const char* extension) {
  platform::SaveFileRequest request;
  request.owner = &program.window();
  request.filter_description = description;
  request.filter_pattern = pattern;
  request.name_buffer_size = 512;
  request.title = title;
  request.default_extension = extension;
  request.path_must_exist = true;
  request.hide_read_only = true;
  request.overwrite_prompt = true;
  const platform::SaveFileResult chosen = platform::GetSaveFileName(request);
  if (chosen.ok) return chosen.path;
  // An error code of zero means the user cancelled, which calls for no message.
  if (chosen.extended_error != 0) {
    const Message& m = program.texts().save_dialog_error;
    char text[128];
    // The text serves as the printf format, so a translation must keep one conversion that takes
    // an unsigned long. Output is cut at 127 characters.
    std::snprintf(text, sizeof text, m.text.c_str(), static_cast<unsigned long>(chosen.extended_error));
    program.ShowMessage({text, m.caption}, MessageIcon::kStop);
  }
  return std::nullopt;
}

}  // namespace

// Shows the refusal itself, so callers just return on false.
bool CheckWindowInsideScreen(SnapImgProgram& program) {
  if (InsideScreen(program.window().WindowRect())) return true;
  program.ShowMessage(program.texts().outside_screen, MessageIcon::kStop);
  return false;
}

void CopyImage(SnapImgProgram& program) {
  if (!CheckWindowInsideScreen(program)) return;
  const platform::Surface picture = program.DisplayedPicture();
  // An empty picture is refused before the clipboard is touched, which leaves its present content
  // in place.
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    program.ShowMessage(program.texts().copy_failed, MessageIcon::kStop);
    return;
  }
  platform::PutClipboardBitmap(picture.View());
}

// Reads the bitmap, checks that a window fitted to it would stay on the screen, and only then
// changes the program's mode, picture and caption.
void PasteImage(SnapImgProgram& program) {
  SnapImgState& state = program.state;
  platform::Window& window = program.window();
  // Resumed however the paste ends.
  struct Resume {
    // Puts back the earlier value rather than false, so a suspension that was already in force
    // outlives the paste. The destructor covers every return below.
    SnapImgState& s;
    bool before;
    ~Resume() { s.resizing_suspended = before; }
  } resume{state, state.resizing_suspended};
  state.resizing_suspended = true;
  // A client area with practically no height is first opened up by giving the window 100 x 100
  // pixels at its present corner.
  if (window.ClientRect().Height() <= 1) {
    const platform::Rect w = window.WindowRect();
    window.MoveTo({w.left, w.top, w.left + 100, w.top + 100});
  }
  SettleFor(kSettleMs);
  const std::optional<platform::ClipboardImage> bitmap = platform::GetClipboardBitmap();
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  const platform::Rect w = window.WindowRect(), c = window.ClientRect();
  // Window size less client size is the frame, to which the new client is added. A 120 x 130
  // window with a 112 x 100 client has a frame of 8 x 30, so a 300 x 200 bitmap wants 308 x 230,
  // provided the minimum width is not above 300.
  const int client_width = std::max(bitmap->width, SnapImgProgram::MinClientWidth());
  const platform::Rect wanted{w.left, w.top, w.left + w.Width() - c.Width() + client_width,
                              w.top + w.Height() - c.Height() + bitmap->height};
  // Comes before capture mode is left and the image replaced, so a refused paste keeps both.
  if (!InsideScreen(wanted)) {
    program.ShowMessage(program.texts().outside_screen, MessageIcon::kStop);
    return;
  }
  if (state.capture_mode) program.LeaveCaptureMode();
  program.ShowNewImage(platform::Surface(bitmap->View()), kPasted);
  // Names the bitmap's own size, which can be narrower than the client when the minimum width
  // applies.
  window.SetCaption(SizeCaption({bitmap->width, bitmap->height}));
  // The pasted image goes back on the clipboard as Copy would put it.
  platform::PutClipboardBitmap(program.DisplayedPicture().View());
}

void SaveAsBmp(SnapImgProgram& program) {
  if (!CheckWindowInsideScreen(program)) return;
  // Taken before the dialog opens, so the file gets the picture as it was when the command was
  // given.
  shell::Dib dib = shell::MakeDib256(program.DisplayedPicture());
  const std::optional<std::string> path = AskFileName(program, "Bitmaps (*.bmp)", "*.bmp", "Select Bitmap File", "BMP");
  if (!path) return;
  const SnapImgTexts& t = program.texts();
  // Checked before the file is written, so a bad header leaves an existing file of that name
  // untouched.
  if (!shell::CompleteDibHeader(dib)) {
    program.ShowMessage(t.bad_info_header, MessageIcon::kStop);
    return;
  }
  switch (shell::WriteBmpFile(*path, dib)) {
    case shell::BmpWriteResult::kOk: break;
    case shell::BmpWriteResult::kOpenFailed: program.ShowMessage(t.open_failed, MessageIcon::kStop); break;
    case shell::BmpWriteResult::kWriteFailed: program.ShowMessage(t.write_failed, MessageIcon::kStop); break;
  }
}

void SaveAsIcon(SnapImgProgram& program, bool colours_256) {
  // Recorded ahead of the checks, so the choice is kept even if the save is refused or cancelled.
  program.state.icon_256 = colours_256;
  if (!CheckWindowInsideScreen(program)) return;
  const platform::Surface picture = program.DisplayedPicture();
  const shell::Dib dib = colours_256 ? shell::MakeDib256(picture) : shell::BuildDib(picture, 0);
  // The complete file is built in memory before a name is asked for; an image that cannot become
  // an icon therefore brings up no dialog.
  const std::optional<std::vector<std::uint8_t>> icon = shell::IconFileBytes(dib);
  if (!icon) return;  // the commands are enabled only for 32 x 32 images
  const std::optional<std::string> path = AskFileName(program, "Icons (*.ico)", "*.ico", "Select Icon File", "ICO");
  if (!path) return;
  const SnapImgTexts& t = program.texts();
  switch (shell::ReplaceFile(*path, *icon)) {
    case shell::ReplaceFileResult::kOk: break;
    case shell::ReplaceFileResult::kCreateFailed: program.ShowMessage(t.open_failed, MessageIcon::kStop); break;
    // A failed rename is reported as a write failure, since either way the icon did not reach its
    // name.
    case shell::ReplaceFileResult::kWriteFailed:
    case shell::ReplaceFileResult::kRenameFailed: program.ShowMessage(t.write_failed, MessageIcon::kStop); break;
  }
}

// Prints the picture on a single page. The header and layout are checked before StartDoc, so a
// print refused for either reason starts no document.
void PrintImage(SnapImgProgram& program, platform::PrintSetup& setup) {
  if (!CheckWindowInsideScreen(program)) return;
  shell::Dib dib = shell::MakeDib256(program.DisplayedPicture());
  const std::unique_ptr<platform::PrinterDevice> printer = setup.ShowPrintDialog(&program.window());
  if (!printer) return;
  // Restores the previous cursor on each way out, including the error returns.
  struct WaitCursor {
    platform::Cursor previous = platform::SetCursor(platform::Cursor::kWait);
    ~WaitCursor() { platform::SetCursor(previous); }
  } wait;
  const SnapImgTexts& t = program.texts();
  const platform::Size extent = program.state.displayed;
  // The layout follows from the displayed size, the print zoom and the printer's metrics.
  const shell::PrintLayout layout = shell::ComputePrintLayout(printer->Metrics(), program.state.print_zoom, extent);
  if (!shell::CompleteDibHeader(dib)) {
    program.ShowMessage(t.bad_info_header, MessageIcon::kStop);
    return;
  }
  if (!layout.fits) {
    program.ShowMessage(t.too_tall, MessageIcon::kWarning);
    return;
  }
  if (!printer->StartDoc("Bitmap")) {
    program.ShowMessage(t.cannot_print, MessageIcon::kStop);
    return;
  }
  printer->StartPage();
  // Drawn from the copy made before the print dialog, not from the window again.
  const platform::Surface picture = shell::DibToSurface(dib);
  printer->StretchImage(layout.destination, picture.View());
  printer->EndPage();
  printer->EndDoc();
}

}  // namespace snapimg
