#pragma once

#include "platform/desktop/gl/Name.h"
#include "platform/desktop/gl/ScreenArea.h"

namespace platform::gl {

/// A framebuffer with several samples a pixel, which the views are drawn into to smooth their edges.
class Multisampler {
 public:
  /// Directs drawing into it, large enough to hold `picture` where that lies in the window.
  void Begin(const Pixels& picture);

  /// Averages the samples, and directs reading to the result.
  void Resolve();

  /// Copies the picture into the window, and directs drawing and reading there.
  void End();

 private:
  void Resize();

  glm::ivec2 size{0, 0};
  Framebuffer samples;
  Renderbuffer sampleColors;
  Renderbuffer sampleDepths;
  Framebuffer resolved;  ///< The window's format may differ from the samples', which rules out a direct copy.
  Renderbuffer resolvedColors;
};

}  // namespace platform::gl
