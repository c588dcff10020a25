#pragma once

#include <optional>
#include <span>

#include "runtime/scene/Object.h"
#include "runtime/ui/Survey.h"

namespace rt {

/// Answers what a tap would hit, for the canvases as they are when it is made. It is for one run of
/// questions: no component's code may run between them.
class Reach {
 public:
  /// The object of the topmost solid graphic at a screen point.
  Ref<Object> TopAt(Vec2 point) const;
  /// A screen point at which a tap goes to the object; none when it is hidden, off screen or covered.
  std::optional<Vec2> PointOn(const Object& object) const;

 private:
  std::span<const Placement> placements = SurveyCanvases();
};

/// The nearest object at or above `object` that has a live `Handler`.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
  for (Ref<Transform> level = object ? &object->transform() : nullptr; level; level = level->parent()) {
    for (const auto& component : level->object().components()) {
      if (component->isLive() && dynamic_cast<Handler*>(component.get())) return level->object();
    }
  }
  return nullptr;
}

/// Calls `hear(Handler&)`, guarded, for each live `Handler` on the object.
template <class Handler, class Hear>
void Tell(Ref<Object> object, Hear hear) {
  if (!object) return;
  object->ForEach<Component>([&](Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.isLive()) component.Guard([&] { hear(*handler); });
  });
}

}  // namespace rt
