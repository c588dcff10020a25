#pragma once

#include <string>

namespace platform {

/// The game's data: ../share/rotorwake, seen from the running program.
std::string InstalledContentFolder();
/// Where this user's saves belong: rotorwake in $XDG_DATA_HOME or ~/.local/share.
std::string UserDataFolder();

}  // namespace platform
