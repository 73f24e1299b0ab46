// Where the installer's services put things on this desktop, following the
// XDG base directories. Tests point them elsewhere with the standard
// variables XDG_DATA_HOME and XDG_CONFIG_HOME; without them the roots are
// $HOME/.local/share and $HOME/.config.
#pragma once

#include <string>

namespace installer {

// The user's data directory ($XDG_DATA_HOME).
std::string DataHome();

// The user's configuration directory ($XDG_CONFIG_HOME).
std::string ConfigHome();

// The suite's system directory: where files marked shared in the script go,
// one directory for every product of the suite ($XDG_DATA_HOME/mcsuite/shared).
std::string SharedFileDirectory();

}  // namespace installer
