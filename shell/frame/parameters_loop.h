// The driver of a parameters dialog: the dialog opens again after every
// rejected value, with a warning that names the range and the field's
// previous text restored, and after every visit to a dialog it leads to (a
// library), until it is closed or confirmed.
#pragma once

#include <string_view>

namespace platform {
class Window;
}

namespace shell {

class SimulatorFrame;

// How one opening of the dialog ended.
enum class DialogEnd { kClosed, kConfirmed, kRejected, kAside };

// The program's side of the loop.
class ParametersRounds {
 public:
  virtual ~ParametersRounds() = default;
  // Before every opening: the texts are backed up and the reason cleared.
  virtual void BeginRound() = 0;
  // Opens the dialog once; what DialogBox returned (-1: not created).
  virtual int ShowDialog() = 0;
  virtual DialogEnd Ended() const = 0;
  // After kRejected: the warning to show, then the field gets its backup.
  virtual std::string_view Warning() const = 0;
  virtual void RestoreRejected() = 0;
  // After kAside: the dialog the user went to; the parameters open again after it.
  virtual void GoAside() {}
};

// Runs the rounds with the frame's repaints suppressed (the caller clears the
// flag when it is done, after the run). A dialog that cannot be created is
// reported and ends the loop. True when the dialog was confirmed.
bool DriveParametersDialog(SimulatorFrame& frame, ParametersRounds& rounds);

// The "WARNING" box of a rejected value.
void ShowValueWarning(const platform::Window& owner, std::string_view text);

}  // namespace shell
