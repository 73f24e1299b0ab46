#include "capture/snapimg_program.h"

#include <algorithm>
#include <cstdlib>

#include "capture/image_fit.h"
#include "capture/rubber_band.h"
#include "capture/snapimg_export.h"
#include "shell/frame/language.h"
#include "shell/platform/application.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/clock.h"
#include "shell/platform/message_box.h"
#include "shell/platform/profile.h"
#include "shell/platform/screen_capture.h"
#include "shell/platform/screen_saver.h"
#include "shell/platform/system_metrics.h"

namespace snapimg {
namespace {

using platform::GetSystemMetrics;
using platform::SystemMetric;

constexpr std::size_t kWallpaperBuffer = 257;
constexpr int kSettleMs = 100;

platform::Size ScreenSize() {
  return {GetSystemMetrics(SystemMetric::kCxScreen), GetSystemMetrics(SystemMetric::kCyScreen)};
}

// Keeps size changes from being fitted for as long as it lives.
class SuspendResizing {
 public:
  explicit SuspendResizing(SnapImgState& state) : state_(state), before_(state.resizing_suspended) {
    state_.resizing_suspended = true;
  }
  ~SuspendResizing() { state_.resizing_suspended = before_; }
  SuspendResizing(const SuspendResizing&) = delete;
  SuspendResizing& operator=(const SuspendResizing&) = delete;

 private:
  SnapImgState& state_;
  bool before_;
};

}  // namespace

void SettleFor(int milliseconds) {
  const std::uint32_t start = platform::GetCurrentTime();
  while (platform::GetCurrentTime() - start < static_cast<std::uint32_t>(milliseconds)) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(10);
  }
}

int SnapImgProgram::MinClientWidth() {
  return GetSystemMetrics(SystemMetric::kCxMin) - 2 * GetSystemMetrics(SystemMetric::kCxFrame);
}

bool SnapImgProgram::Start() {
  const platform::Size screen = ScreenSize();
  platform::WindowDescription d;
  d.class_name = "Capture";
  d.title = "Capture";
  d.style = platform::WindowStyle::kOverlapped;
  const int left = screen.width / 80, top = screen.height / 60;
  d.frame = {left, top, left + GetSystemMetrics(SystemMetric::kCxMin),
             top + GetSystemMetrics(SystemMetric::kCyMin) + GetSystemMetrics(SystemMetric::kCyMenu)};
  d.background = platform::kWhite;
  d.menu = &MenuFor(true);  // the class menu; OnCreate puts the English one in its place
  window_ = platform::Window::Create(d, *this);
  if (!window_) return false;
  window_->Show(platform::ShowCommand::kNormal);
  return true;
}

void SnapImgProgram::OnCreate(platform::Window& window) {
  const int codepage = shell::ReadSystemCodePage();
  state.japanese_ui = codepage == 932;
  state.other_codepage = codepage != 437 && codepage != 932;
  if (!state.japanese_ui) window.SetMenu(MenuFor(false));

  if (screen_saver_.is_active() && screen_saver_.set_active(false)) state.screensaver_was_active = true;

  if (state.other_codepage) {
    platform::MessageBox(&window, kWallpaperWarning, "Warning",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
    return;
  }
  const std::string none = texts().no_wallpaper;
  const std::string wallpaper = platform::GetProfileString("Desktop", "Wallpaper", none, kWallpaperBuffer);
  if (wallpaper.find(".bmp") != std::string::npos || wallpaper.find(".BMP") != std::string::npos) {
    platform::SetDeskWallpaper(none);
    state.wallpaper_was_on = true;
    state.saved_wallpaper = wallpaper;
  }
}

void SnapImgProgram::OnPaint(platform::Window& window) {
  if (!state.image) return;
  auto dc = window.GetDC();
  dc->StretchFrom(*state.image, {0, 0, state.image->Width(), state.image->Height()},
                  {0, 0, state.displayed.width, state.displayed.height});
}

void SnapImgProgram::OnSize(platform::Window& window, platform::Size client, bool minimized) {
  // A minimised window reports an empty client: there is nothing to fit it to.
  if (minimized || client.width <= 0 || client.height <= 0) return;
  if (state.resizing_suspended || !state.image) return;
  const FitInput in{client,           state.displayed,     {state.image->Width(), state.image->Height()},
                    MinClientWidth(), window.WindowRect(), ScreenSize()};
  const Fit fit = FitImageToWindow(in);
  state.displayed = fit.displayed;
  if (fit.move_window) SizeClientTo(fit.displayed);
  window.Invalidate(true);
  window.SetCaption(SizeCaption(state.displayed));
  UpdateIconFlags();
}

void SnapImgProgram::OnCommand(platform::Window& window, int id, int) {
  const SnapImgTexts& t = texts();
  const platform::MessageBoxStyle help{platform::MessageButtons::kOk, platform::MessageIcon::kNone};
  switch (id) {
    case kCaptureCommand: Capture(); break;
    case kCopyCommand: CopyImage(*this); break;
    case kPasteCommand: PasteImage(*this); break;
    case kSaveBmpCommand: SaveAsBmp(*this); break;
    case kSaveIcon16Command: SaveAsIcon(*this, false); break;
    case kSaveIcon256Command: SaveAsIcon(*this, true); break;
    case kPrinterSetupCommand: print_setup_.ShowSetupDialog(&window); break;
    case kPrintZoomCommand:
      shell::PrintZoomDialog(window, kPrintZoomControls, state.print_zoom, t.print_zoom_dialog);
      break;
    case kPrintCommand: PrintImage(*this, print_setup_); break;
    case kAboutCommand: platform::MessageBox(&window, t.about_text, t.about_caption, help); break;
    case kHowToUseCommand: platform::MessageBox(&window, t.how_to_use_text, t.how_to_use_caption, help); break;
    case kVersionCommand: platform::MessageBox(&window, t.version_text, t.version_caption, help); break;
    case kLanguageCommand: Language(); break;
    case kExitCommand: Exit(); break;
    default: break;
  }
}

void SnapImgProgram::OnInitMenu(platform::Window& window) {
  const bool image = state.image_source != kNoImage;
  window.EnableMenuItem(kCopyCommand, image);
  window.EnableMenuItem(kSaveBmpCommand, image);
  window.EnableMenuItem(kPrintCommand, image);
  window.EnableMenuItem(kPasteCommand, platform::IsClipboardBitmapAvailable());
  window.EnableMenuItem(kLanguageCommand, !state.other_codepage);
  window.EnableMenuItem(kSaveIcon16Command, state.icon_sized && !state.icon_256);
  window.EnableMenuItem(kSaveIcon256Command, state.icon_sized && state.icon_256);
}

void SnapImgProgram::OnSetCursor(platform::Window&) {
  platform::SetCursor(state.capture_mode ? platform::Cursor::kCross : platform::Cursor::kArrow);
}

void SnapImgProgram::Capture() {
  ReleaseImage();
  if (state.capture_mode) {
    LeaveCaptureMode();
    return;
  }
  const platform::ScreenAccess access = platform::CheckScreenAccess();
  if (access != platform::ScreenAccess::kAvailable) {
    ShowMessage(access == platform::ScreenAccess::kWayland ? texts().wayland : texts().no_screen_access,
                platform::MessageIcon::kWarning);
    return;
  }
  const SuspendResizing suspend(state);
  state.saved_window = window_->WindowRect();
  state.saved_client = window_->ClientRect();
  capture_origin_ = window_->ClientToScreen({0, 0});
  if (!platform::CaptureScreenMouse(*window_, platform::Cursor::kCross)) return;
  state.capture_mode = true;
  window_->Show(platform::ShowCommand::kMinimized);
  window_->SetCaption("Capture");
  platform::SetCursor(platform::Cursor::kCross);
}

void SnapImgProgram::LeaveCaptureMode() {
  platform::ReleaseScreenMouse();
  state.capture_mode = false;
  state.dragging = false;
  platform::SetCursor(platform::Cursor::kArrow);
}

platform::Point SnapImgProgram::ToScreen(platform::Point client) const {
  return {client.x + capture_origin_.x, client.y + capture_origin_.y};
}

void SnapImgProgram::OnMouseDown(platform::Window&, platform::Point p, platform::MouseButton button) {
  if (!state.capture_mode || state.dragging || button != platform::MouseButton::kLeft) return;
  state.dragging = true;
  state.press_point = state.current_point = p;
  DrawRubberBand(ToScreen(state.press_point), ToScreen(state.current_point));
}

void SnapImgProgram::OnMouseMove(platform::Window& window, platform::Point p) {
  if (!state.dragging) return;
  DrawRubberBand(ToScreen(state.press_point), ToScreen(state.current_point));
  const bool moved = p != state.current_point;
  state.current_point = p;
  DrawRubberBand(ToScreen(state.press_point), ToScreen(state.current_point));
  if (!moved) return;
  window.SetCaption("");
  window.SetCaption(SizeCaption({std::abs(p.x - state.press_point.x), std::abs(p.y - state.press_point.y)}));
}

void SnapImgProgram::OnMouseUp(platform::Window&, platform::Point p, platform::MouseButton button) {
  if (!state.dragging || button != platform::MouseButton::kLeft) return;
  FinishCapture(p);
}

// The mouse is let go first: a message box must be answerable.
void SnapImgProgram::FinishCapture(platform::Point release) {
  DrawRubberBand(ToScreen(state.press_point), ToScreen(state.current_point));
  LeaveCaptureMode();
  const platform::Point p0 = state.press_point;
  const int iw = std::abs(release.x - p0.x), ih = std::abs(release.y - p0.y);
  if (iw == 0 || ih == 0) {
    window_->Show(platform::ShowCommand::kRestore);
    ShowMessage(texts().zero_size, platform::MessageIcon::kWarning);
    Exit();
    return;
  }
  const platform::Point s0 = ToScreen(p0), s1 = ToScreen(release);
  const std::optional<platform::Surface> screen = platform::CopyScreenRect(
      {std::min(s0.x, s1.x), std::min(s0.y, s1.y), std::max(s0.x, s1.x), std::max(s0.y, s1.y)});
  if (!screen) {
    window_->Show(platform::ShowCommand::kRestore);
    return;
  }
  // A drag to the left or upward mirrors the copy on that axis.
  platform::Surface picture(iw, ih);
  const platform::Rect source{s1.x < s0.x ? iw : 0, s1.y < s0.y ? ih : 0, s1.x < s0.x ? 0 : iw, s1.y < s0.y ? 0 : ih};
  picture.StretchFrom(*screen, source, {0, 0, iw, ih});
  ShowNewImage(std::move(picture), kCaptured);
}

void SnapImgProgram::ShowNewImage(platform::Surface picture, int source) {
  const SuspendResizing suspend(state);
  const platform::Size size{picture.Width(), picture.Height()};
  const bool restore = window_->IsMinimized();
  state.image = std::move(picture);
  state.image_source = source;
  state.displayed = size;
  if (restore) {
    window_->Show(platform::ShowCommand::kRestore);
    const platform::Rect w = state.saved_window, c = state.saved_client;
    const int width = std::max(size.width, MinClientWidth());
    window_->MoveTo(
        {w.left, w.top, w.left + w.Width() - c.Width() + width, w.top + w.Height() - c.Height() + size.height});
  } else {
    SizeClientTo(size);
  }
  // The window takes its new size meanwhile, unfitted.
  SettleFor(kSettleMs);
  // Held at the minimum width, the image keeps its own size.
  state.displayed = size;
  window_->Invalidate(true);
  window_->Update();
  UpdateIconFlags();
}

void SnapImgProgram::ReleaseImage() {
  state.image.reset();
  state.image_source = kNoImage;
  state.displayed = {};
  state.icon_sized = false;
  if (window_) window_->Invalidate(true);
}

platform::Surface SnapImgProgram::DisplayedPicture() const {
  platform::Surface picture(state.displayed.width, state.displayed.height);
  if (state.image) {
    picture.StretchFrom(*state.image, {0, 0, state.image->Width(), state.image->Height()},
                        {0, 0, state.displayed.width, state.displayed.height});
  }
  return picture;
}

void SnapImgProgram::SizeClientTo(platform::Size client) {
  const SuspendResizing suspend(state);
  const platform::Rect w = window_->WindowRect(), c = window_->ClientRect();
  const int width = std::max(client.width, MinClientWidth());
  window_->MoveTo(
      {w.left, w.top, w.left + w.Width() - c.Width() + width, w.top + w.Height() - c.Height() + client.height});
}

void SnapImgProgram::ShowMessage(const snapimg::Message& message, platform::MessageIcon icon) const {
  platform::MessageBox(window_.get(), message.text, message.caption, {platform::MessageButtons::kOk, icon});
}

void SnapImgProgram::UpdateIconFlags() {
  state.icon_sized = state.image && state.displayed.width == 32 && state.displayed.height == 32;
  if (state.icon_sized) state.icon_256 = NeedsMoreThan16Colours(DisplayedPicture());
}

void SnapImgProgram::Language() {
  const bool before = state.japanese_ui;
  shell::LanguageDialog(*window_, kLanguageControls, state.japanese_ui, TextsFor(before).language_dialog);
  if (state.japanese_ui != before) window_->SetMenu(MenuFor(state.japanese_ui));
}

void SnapImgProgram::Exit() { window_->Close(); }

void SnapImgProgram::OnDestroy(platform::Window& window) {
  if (!cleaned_up_) {
    cleaned_up_ = true;
    {
      auto dc = window.GetDC();
      dc->Fill(window.ClientRect(), platform::kWhite);
    }
    if (state.capture_mode) LeaveCaptureMode();
    ReleaseImage();
    if (state.screensaver_was_active) screen_saver_.set_active(true);
    if (state.wallpaper_was_on) platform::SetDeskWallpaper(state.saved_wallpaper);
  }
  platform::PostQuitMessage(0);
}

}  // namespace snapimg
