/*
 * Opens a parameters dialog round after round until it is closed, confirmed or cannot be created,
 * with the program's ParametersRounds deciding through Ended() what follows each opening.
 */
#include "shell/frame/parameters_loop.h"

#include <string>

#include "shell/frame/dialog_failure.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/message_box.h"

namespace shell {

void ShowValueWarning(const platform::Window& owner, std::string_view text) {
  platform::MessageBox(&owner, std::string(text), "WARNING",
                       {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
}

bool DriveParametersDialog(SimulatorFrame& frame, ParametersRounds& rounds) {
  const platform::Window& window = frame.window();
  for (;;) {
    rounds.BeginRound();
    frame.repaint_suppressed = true;
    if (rounds.ShowDialog() < 0) {
      ShowDialogFailure(&window);
      return false;
    }
    switch (rounds.Ended()) {
      case DialogEnd::kClosed: return false;
      case DialogEnd::kConfirmed: return true;
      // The break leaves only the switch, so the next round starts with BeginRound(), as it does
      // after a rejected value is restored.
      case DialogEnd::kAside: rounds.GoAside(); break;
      case DialogEnd::kRejected:
        ShowValueWarning(window, rounds.Warning());
        rounds.RestoreRejected();
        break;
    }
  }
}

}  // namespace shell
