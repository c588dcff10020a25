#pragma once

#include <span>

#include "runtime/scene/Component.h"

namespace rt {

/// The root of a piece of interface. It covers the screen and is drawn over every camera's picture.
/// Its origin is the middle of the screen, and its own Transform plays no part in drawing.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  /// The live canvases, in the order of activation.
  static std::span<const Ref<Canvas>> All();
  /// Adds every canvas to the frame's draw list.
  static void DrawAll();

  /// The higher lies on top; of two with one order, the one activated later.
  int order = 0;

  /// Screen pixels to a canvas unit: 1 without a CanvasScaler.
  float scale() const;
  /// The screen in canvas units.
  Rect area() const;

  /// Screen points are pixels from the bottom left.
  Vec2 ScreenToCanvas(Vec2 point) const;
  /// Where the middle of an object's rectangle is on the screen.
  static Vec2 ScreenCenterOf(const Object& object);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
};

/// Scales the canvas on its object so that the reference picture just fits the screen.
class CanvasScaler : public Component {
 public:
  static void Describe(Type<CanvasScaler>& type);

  Vec2 referenceResolution{1280, 720};
};

}  // namespace rt
