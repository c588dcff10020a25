#pragma once

#include <string>
#include <vector>

#include "runtime/host/Ports.h"

namespace rt {

/// The running game: everything in the runtime lives and dies with it. There is one at a time.
class World {
 public:
  /// Later content folders hide the files of earlier ones. Scenes::LoadNow then opens the first scene.
  World(const Ports& ports, const std::vector<std::string>& contentFolders);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Removes every object, writes the preferences and resets all static state.
  ~World();

  /// Computes the next sixtieth of a second.
  void Frame();

  /// The application has gone to the background, or come back.
  void Pause(bool isPaused);
};

}  // namespace rt
