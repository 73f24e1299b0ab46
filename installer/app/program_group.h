// The group in the desktop menu: dialog 8 for its title, then the group and
// one entry per "[PM Info]" line whose file was installed, made through the
// desktop-menu service.
#pragma once

#include "installer/app/installer_state.h"

namespace installer {

// Dialog 8; Cancel ends with no message. OK: message 1027, the group, then
// message 1006 or 1007.
void OfferProgramGroup(InstallerState& state);

// 1 when the group and every entry sent were made, 0 otherwise; the first
// refused entry ends the loop.
int CreateProgramGroup(InstallerState& state);

}  // namespace installer
