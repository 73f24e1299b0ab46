// "SCALECONTROL_DLG": before a run at a lower beam voltage, the user keeps
// the previous depth scale or lets the run choose its own.
#pragma once

#include "shell/frame/simulator_description.h"

namespace platform {
class Window;
}

namespace shell {

// Shows the dialog with `same_scale` selected as it stands and updates it.
// False when the run is to be abandoned: the dialog was closed from its
// system menu, or could not be created (the failure has been shown).
bool ChooseScale(const platform::Window& owner, const ScaleControls& controls, bool& same_scale);

}  // namespace shell
