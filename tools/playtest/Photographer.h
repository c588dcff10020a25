#pragma once

#include <string>

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"

namespace playtest {

/// The real renderer, without a display.
class Photographer {
 public:
  Photographer(int width, int height);

  /// Writes a PNG file, and the folders above it. Throws Failure when it cannot.
  void Save(const rt::DrawList& list, const std::string& file);

 private:
  platform::Window window;
  platform::GlRenderer renderer;
};

}  // namespace playtest
