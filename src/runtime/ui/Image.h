#pragma once

#include <memory>

#include "runtime/ui/Graphic.h"
#include "runtime/ui/Sprite.h"

namespace rt {

/// A sprite, or without one a plain rectangle, multiplied by `color`. In a rectangle that has no size the
/// sprite shows at its native size.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  std::shared_ptr<Sprite> sprite;
  /// Canvas units at the left and right, and at the top and bottom, of the sprite that do not stretch.
  Vec2 slice;
  /// Fits the sprite into the middle of the rectangle rather than stretching it.
  bool keepShape = false;
  /// The share of the image that shows, from the left, 0..1.
  float fill = 1;

  /// Gives the object's RectTransform the sprite's native size. Does nothing when either is missing.
  void UseNativeSize();

  Rect Bounds(const Rect& area) const override;
  void Paint(Painter& painter, const Rect& bounds) override;
};

}  // namespace rt
