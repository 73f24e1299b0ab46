// The progress window (dialog 4): a status line, a detail line and a meter
// that fills in equal steps by inverting the pixels inside it, with the
// percentage centred on it. Cancel (or Enter) asks message 1009; a confirmed
// cancel disables the button, which the running step notices at its next
// poll.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/platform/dialog.h"

namespace installer {

class ProgressWindow : public platform::DialogHandler {
 public:
  // Creates the window hidden, captioned `caption`.
  explicit ProgressWindow(std::string caption);
  ~ProgressWindow() override;

  // Enables Cancel and empties the lines and the meter, for a new step.
  void Reset();
  // Shows the window reset.
  void Show();
  void Hide();
  bool IsVisible() const;

  void SetStatus(std::string_view text);
  void SetDetail(std::string_view text);
  // Divides the meter into `total` steps, remainder dropped.
  void SetSteps(int total);
  // The meter shows `done` steps and the percentage text.
  void SetProgress(int done, int percent);

  // Dispatches pending messages; true when the user confirmed a cancel.
  bool PollCancelled();

  void OnInit(platform::Dialog& dialog) override;
  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override;
  void OnClose(platform::Dialog& dialog) override;

 private:
  void InvertFill();

  std::string caption_;
  std::unique_ptr<platform::ModelessDialog> window_;
  platform::Rect meter_rect_;  // pixels, set when the window is created
  int step_width_ = 0;
  int filled_ = 0;  // pixels of the meter inverted now
};

}  // namespace installer
