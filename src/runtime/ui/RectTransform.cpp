/*
 * Keeps an object's Transform in step with its anchor while leaving room for code to move it.
 * `laidOutPosition` remembers what the layout contributed to the local position; the rest is
 * movement by code, which LayOut preserves and at() reports.
 */
#include "runtime/ui/RectTransform.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"

namespace rt {

void RectTransform::Describe(Type<RectTransform>& type) {
  RT_FIELDS(type, anchor, size, pivot, span);
  type.Field("at", &RectTransform::_at);
  // A copy takes over the Transform, so it has to know how much of that the layout put there.
  RT_FIELDS(type, laidOutPosition);
}
RT_REGISTER(RectTransform);

Rect RectTransform::AreaOf(const Object& object) {
  if (const Canvas* canvas = object.As<Canvas>()) return canvas->area();
  if (const RectTransform* own = object.As<RectTransform>()) return own->area();
  const Ref<Transform> parent = object.transform().parent();
  return parent ? AreaOf(parent->object()) : Rect();
}

// With `_at` 10 and a laid out position of 110, a Transform that code moved to 115 answers 15.
Vec2 RectTransform::at() const { return _at + (Vec2(transform().localPosition()) - laidOutPosition); }

void RectTransform::at(Vec2 value) {
  if (!Require(IsFinite({value, 0}), "at", "not finite")) return;
  _at = value;
  // Setting the position outright absorbs any earlier movement by code; only z is kept.
  laidOutPosition = AnchorPoint(ParentArea()) + value;
  transform().localPosition({laidOutPosition, transform().localPosition().z});
}

Rect RectTransform::LayOut(const Rect& parentArea) {
  const Vec2 position = AnchorPoint(parentArea) + _at;
  if (position != laidOutPosition && IsFinite({position, 0})) {
    // If the layout goes from 110 to 160 while code holds the Transform at 115, it ends at 165.
    const Vec3 movedByCode = transform().localPosition() - Vec3(laidOutPosition, 0);
    transform().localPosition(Vec3(position, 0) + movedByCode);
    laidOutPosition = position;
  }
  return AreaWithin(parentArea);
}

void RectTransform::OnCreate() { LayOut(ParentArea()); }

Rect RectTransform::ParentArea() const {
  const Ref<Transform> parent = transform().parent();
  return parent ? AreaOf(parent->object()) : Rect();
}

Rect RectTransform::AreaWithin(const Rect& parentArea) const {
  // Stretched over a parent 400 wide, a size of -20 gives 380. Margins larger than the parent give
  // zero, not a negative size.
  return Aligned(glm::max(parentArea.size() * anchorSpan().size() + size, Vec2()), {}, pivotFraction());
}

Vec2 RectTransform::AnchorPoint(const Rect& parentArea) const {
  const Rect covered = anchorSpan();
  return parentArea.min() + parentArea.size() * (covered.min() + covered.size() * pivotFraction());
}

}  // namespace rt
