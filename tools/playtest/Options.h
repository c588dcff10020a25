#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/host/BuildSettings.h"

namespace playtest {

/// How a run is set up.
struct Options {
  std::uint64_t seed = 1;
  std::string dataFolder;                   ///< When empty, a fresh one in memory.
  std::vector<std::string> contentFolders;  ///< Later ones hide the files of earlier ones.
  std::string scene = rt::BuildSettings().firstScene;
  std::string locale = "en_US";
  int width = 1280;
  int height = 720;
  std::string shotsFolder;
  int shotInterval = 600;  ///< Frames between the pictures in `shotsFolder`.
};

}  // namespace playtest
