#pragma once

#include <sstream>
#include <string>

#include "playtest/Run.h"
#include "support/Folders.h"

/// One run of the real game. Without a data folder it starts as a new player.
inline playtest::Report Play(const playtest::Mode& mode, const std::string& dataFolder = {}) {
  std::ostringstream out;
  return playtest::Run({.dataFolder = dataFolder, .contentFolders = {DataFolder()}}, out, mode);
}
