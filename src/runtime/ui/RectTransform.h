#pragma once

#include <optional>

#include "runtime/scene/Component.h"
#include "runtime/ui/Anchor.h"

namespace rt {

/// Gives an object on a canvas a rectangle that is anchored to its parent's. An object without one takes
/// its parent's rectangle. Lengths are canvas units, with y up.
///
/// The object's Transform still holds its place: the local position is where the pivot lies, counted from
/// the parent's pivot, and rotation and scale act about the pivot. Code may move it either way.
class RectTransform : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  /// The rectangle of any object on a canvas, in the object's own space.
  static Rect AreaOf(const Object& object);

  Anchor anchor = Anchor::Center;
  /// Along an axis that stretches it is added to the parent's size, so a margin is negative.
  Vec2 size;
  /// In fractions from the bottom left. Left out, it is the anchor's point or the middle of what it spans.
  std::optional<Vec2> pivot;
  /// Takes the place of `anchor`: the part of the parent to stretch over, in fractions.
  std::optional<Rect> span;

  /// The anchored position: from the anchor to the pivot.
  Vec2 at() const;
  void at(Vec2 value);

  /// The rectangle in the object's own space, stretching included.
  Rect area() const { return AreaWithin(ParentArea()); }
  Vec2 pivotFraction() const { return pivot.value_or(span ? Vec2(0.5F) : SpanOf(anchor).center()); }

  /// Makes the Transform follow the anchor, and answers `area`. The canvas calls it in every frame.
  Rect LayOut(const Rect& parentArea);

 protected:
  void OnCreate() override;

 private:
  Rect anchorSpan() const { return span.value_or(SpanOf(anchor)); }
  Rect ParentArea() const;
  Rect AreaWithin(const Rect& parentArea) const;
  Vec2 AnchorPoint(const Rect& parentArea) const;

  Vec2 _at;
  Vec2 laidOutPosition;  ///< The part of the local position that anchor and `_at` account for.
};

}  // namespace rt
