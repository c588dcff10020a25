/*
 * Answers hit questions from one survey of the canvases. TopAt searches the placements from the
 * last to the first, and PointOn tries points on an object's graphics through TopAt.
 */
#include "runtime/ui/Reach.h"

#include "runtime/ui/Graphic.h"
#include "runtime/ui/Handlers.h"

namespace rt {
namespace {

/// Where a graphic is tried, in fractions of each side.
constexpr float SAMPLES[] = {0.5F, 0.25F, 0.75F, 0.05F, 0.95F};

}  // namespace

Ref<Object> Reach::TopAt(Vec2 point) const {
  for (auto place = placements.rbegin(); place != placements.rend(); ++place) {
    if (place->IsHitAt(point)) return place->graphic->object();
  }
  return nullptr;
}

std::optional<Vec2> Reach::PointOn(const Object& object) const {
  // The hit must lie within the object, and no press handler below the object may take the tap
  // first, as a button nested in it would.
  const auto receives = [&](Ref<Object> hit) {
    if (!hit || !hit->transform().IsWithin(object.transform())) return false;
    const Ref<Object> pressed = NearestWith<PressHandler>(hit);
    return !pressed || object.transform().IsWithin(pressed->transform());
  };
  for (const Placement& place : placements) {
    if (!place.solid || !place.graphic->transform().IsWithin(object.transform())) continue;
    // Up to 25 points a graphic, the middle first.
    for (const float y : SAMPLES) {
      for (const float x : SAMPLES) {
        const Vec2 point = place.toScreen(place.bounds.min() + place.bounds.size() * Vec2(x, y));
        if (receives(TopAt(point))) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace rt
