#include "installer/app/progress_window.h"

#include <algorithm>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_strings.h"
#include "shell/platform/application.h"

namespace installer {

ProgressWindow::ProgressWindow(std::string caption) : caption_(std::move(caption)) {
  window_ = platform::ModelessDialog::Create(ProgressDialog(), nullptr, *this);
  window_->Show(false);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::OnInit(platform::Dialog& dialog) {
  PlaceDialog(dialog, caption_);
  meter_rect_ = dialog.MapDialogRect(kMeterUnits);
}

void ProgressWindow::Reset() {
  window_->dialog().EnableItem(kCancel, true);
  SetStatus("");
  SetDetail("");
  SetProgress(0, -1);
}

void ProgressWindow::Show() {
  Reset();
  window_->Show(true);
}

void ProgressWindow::Hide() { window_->Show(false); }

bool ProgressWindow::IsVisible() const { return window_->IsVisible(); }

void ProgressWindow::SetStatus(std::string_view text) { window_->dialog().SetItemText(kStatusLine, text); }

void ProgressWindow::SetDetail(std::string_view text) { window_->dialog().SetItemText(kDetailLine, text); }

void ProgressWindow::SetSteps(int total) { step_width_ = total > 0 ? meter_rect_.Width() / total : 0; }

// The fill covers the meter from its left edge, one pixel inset at top and bottom.
void ProgressWindow::InvertFill() {
  if (filled_ > 0)
    window_->dialog().InvertRect(
        {meter_rect_.left, meter_rect_.top + 1, meter_rect_.left + filled_, meter_rect_.bottom - 1});
}

// The old fill is inverted back before the text changes and the new one
// drawn after it, so the text stays readable in inverted colours.
void ProgressWindow::SetProgress(int done, int percent) {
  InvertFill();
  window_->dialog().SetItemText(kPercentText, percent < 0 ? "" : std::to_string(percent) + "%");
  filled_ = std::min(done * step_width_, meter_rect_.Width());
  InvertFill();
}

bool ProgressWindow::PollCancelled() {
  platform::ProcessPendingEvents();
  return !window_->dialog().IsItemEnabled(kCancel);
}

void ProgressWindow::OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) {
  if (id == kCancel && notification == platform::DialogNotification::kClicked && dialog.IsItemEnabled(kCancel) &&
      ConfirmCancel()) {
    dialog.EnableItem(kCancel, false);
  }
}

// Closing the window is a press of Cancel; the window itself stays.
void ProgressWindow::OnClose(platform::Dialog& dialog) {
  OnCommand(dialog, kCancel, platform::DialogNotification::kClicked);
}

}  // namespace installer
