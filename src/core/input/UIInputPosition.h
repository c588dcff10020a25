#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class Canvas;
}

/// Base of the controls that need to know where on their canvas a point of the screen lies.
class UIInputPosition : public rt::Component {
 public:
  /// Zero outside a canvas.
  rt::Vec2 ScreenToCanvasPosition(rt::Vec2 screenPoint) const;
  /// Canvases lie over the screen without a camera, so their world is the screen itself, in pixels.
  static rt::Vec2 WorldToCanvasPosition(rt::Ref<rt::Canvas> canvas, rt::Vec3 worldPoint);

 protected:
  void OnFirstFrame() override { FindCanvas(); }
  void FindCanvas();

  rt::Ref<rt::Canvas> canvas;
};
