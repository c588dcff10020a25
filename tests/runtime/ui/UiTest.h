#pragma once

#include <string>

#include "runtime/render/DrawList.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Mapping.h"
#include "support/SceneTest.h"

/// A 1280 by 720 screen, on which a canvas unit is a pixel.
class UiTest : public SceneTest {
 protected:
  /// Builds a canvas named "Screen" with these children, and shows it for a frame.
  void Show(std::string_view children) {
    AddDocument("UiTest/Children", "children:" + std::string(children));
    Build("Screen: {extends: UiTest/Children, Canvas: {}, CanvasScaler: {}}");
    Step();
  }

  static rt::Vec2 CenterOf(std::string_view name) { return rt::Canvas::ScreenCenterOf(Find(name)); }

  void Tap(rt::Vec2 point) {
    platform.input.Tap(point);
    Step(2);
  }
  void Tap(std::string_view name) { Tap(CenterOf(name)); }

  /// The rectangle around everything that the last frame drew, in pixels.
  static rt::Rect Drawn() {
    rt::Vec2 min(1e6F);
    rt::Vec2 max(-1e6F);
    for (const rt::FlatVertex& vertex : rt::Picture::list().flatVertices) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    return rt::Between(min, max);
  }
};

namespace rt {
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << '[' << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ']';
}
}  // namespace rt
