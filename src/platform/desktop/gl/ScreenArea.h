#pragma once

#include <GLES3/gl3.h>

#include "runtime/math/Math.h"

namespace platform::gl {

/// A rectangle of whole pixels in the framebuffer.
struct Pixels {
  GLint x = 0;
  GLint y = 0;
  GLsizei width = 0;
  GLsizei height = 0;

  void UseAsViewport() const { glViewport(x, y, width, height); }
  void UseAsScissor() const { glScissor(x, y, width, height); }
};

/// Where the game's screen lies in the framebuffer. Their sizes differ for a frame when the window is
/// resized.
struct ScreenArea {
  rt::Rect picture;
  rt::Vec2 screenSize;

  /// The part of a rectangle of the screen that lies in the picture.
  Pixels Locate(const rt::Rect& rect) const {
    const auto corner = [&](float x, float y) {
      const rt::Vec2 inside(rt::Clamp01(x / screenSize.x), rt::Clamp01(y / screenSize.y));
      return glm::ivec2(glm::round(picture.min() + inside * picture.size()));
    };
    const glm::ivec2 low = corner(rect.x, rect.y);
    const glm::ivec2 size = glm::max(corner(rect.x + rect.width, rect.y + rect.height) - low, 0);
    return {low.x, low.y, size.x, size.y};
  }

  Pixels whole() const { return Locate({0, 0, screenSize.x, screenSize.y}); }
};

}  // namespace platform::gl
